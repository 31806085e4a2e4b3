# The layer check catches what it is for: each case plants one file with one
# include in an empty tree and runs check_layers.cmake on it.
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch dir> -P planted_includes.cmake
# clang-format off
set(cases
  # file planted                      | include                                 | the check
  "platform/web/backend/planted.cpp   | platform/desktop/sdl_window.h           | fails"
  "platform/desktop/planted.cpp       | platform/web/backend/web_canvas.h       | fails"
  "platform/net/planted.cpp           | platform/desktop/desktop_surface.h      | fails"
  "platform/net/planted.cpp           | platform/desktop/net/curl_api.h         | fails"
  "platform/web/net/planted.cpp       | platform/desktop/net/url_policy.h       | fails"
  "platform/desktop/net/planted.cpp   | platform/web/net/dom_xml.h              | fails"
  "platform/desktop/net/planted.cpp   | platform/net/picture_formats.h          | passes"
  "level/planted.cpp                  | menus/settings.h                        | fails"
  "app/planted.cpp                    | platform/desktop/desktop_surface.h      | fails"
  "app/planted.cpp                    | platform/web/backend/web_surface.h      | fails"
  "level/planted.cpp                  | presentation/settings_controls.h        | passes"
  "app/planted.cpp                    | platform/surface/open_surface.h         | passes"
  "platform/web/backend/planted.cpp   | platform/audio/voice_mixer.h            | passes")
# clang-format on
set(wrong "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(TRANSFORM fields STRIP)
  list(GET fields 0 planted)
  list(GET fields 1 included)
  list(GET fields 2 want)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${planted} "#include \"${included}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
  if(want STREQUAL "fails" AND (code EQUAL 0 OR NOT err MATCHES "${planted} includes ${included}"))
    list(APPEND wrong "${planted} including ${included} was let through")
  elseif(want STREQUAL "passes" AND NOT code EQUAL 0)
    list(APPEND wrong "${planted} including ${included} was refused: ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "the layer check is wrong:\n  ${text}")
endif()
message(STATUS "the layer check refuses every planted crossing")
