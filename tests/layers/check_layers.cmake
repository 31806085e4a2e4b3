# Which folder may include which: platform/core sees only itself; the game's
# folders see the ones below them (state, presentation, advertising, menus,
# level: the settings controls that the menus and the pause screen share sit in
# presentation, so level does not see menus) and the platform's services,
# never the kit, the app, or window, phone or GL code; the kit sees only itself
# and the platform. Each backend (platform/desktop, platform/web) keeps to
# itself and the shared platform; the rest of the platform sees neither, and
# app/ reaches a backend only through platform/surface/open_surface.h.
#   cmake -DROOT=<source dir> -P check_layers.cmake
set(backends "^platform/(desktop|web)/")
set(game_forbidden "^(platform/(desktop|web|gl)|kit|app)/")
set(broken "")

# check(FOLDER ALLOWED FORBIDDEN [SKIP]): every include of FOLDER's files matches ALLOWED and not
# FORBIDDEN (an empty regex: no limit); files whose path matches SKIP have a rule of their own.
function(check folder allowed forbidden)
  set(skip "${ARGV3}")
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    if(skip AND shown MATCHES "${skip}")
      continue()
    endif()
    file(STRINGS "${source}" lines REGEX "^#include \"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if((allowed AND NOT included MATCHES "${allowed}") OR (forbidden AND included MATCHES "${forbidden}"))
        list(APPEND broken "${shown} includes ${included}")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

check(platform/core "^platform/core/" "")
check(platform "^platform/" "${backends}" "${backends}")
check(platform/desktop "^platform/" "^platform/web/")
check(platform/web "^platform/" "^platform/desktop/")
check(state "^(state|platform)/" "${game_forbidden}")
check(presentation "^(presentation|state|platform)/" "${game_forbidden}")
check(advertising "^(advertising|presentation|state|platform)/" "${game_forbidden}")
check(menus "^(menus|advertising|presentation|state|platform)/" "${game_forbidden}")
check(level "^(level|advertising|presentation|state|platform)/" "${game_forbidden}")
check(kit "^(kit|platform)/" "")
check(app "" "${backends}")

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "includes that cross a layer:\n  ${text}")
endif()
message(STATUS "every include keeps to its layer")
