# Which folder may include which: platform/core sees only itself; the game's
# folders see the ones below them (state, presentation, advertising, menus,
# level) and the platform's services, never the kit, the app, or window, phone
# or GL code; the kit sees only itself and the platform.
#   cmake -DROOT=<source dir> -P check_layers.cmake
set(rules
  "platform/core ^platform/core/"
  "state ^(state|platform)/"
  "presentation ^(presentation|state|platform)/"
  "advertising ^(advertising|presentation|state|platform)/"
  "menus ^(menus|advertising|presentation|state|platform)/"
  "level ^(level|menus|advertising|presentation|state|platform)/"
  "kit ^(kit|platform)/")
set(game_forbidden "^platform/(desktop|web|gl)/")

set(broken "")
foreach(rule ${rules})
  string(REPLACE " " ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^#include \"")
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(NOT included MATCHES "${allowed}" OR (NOT folder STREQUAL "kit" AND included MATCHES "${game_forbidden}"))
        list(APPEND broken "${shown} includes ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "includes that cross a layer:\n  ${text}")
endif()
message(STATUS "every include keeps to its layer")
