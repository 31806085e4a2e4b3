# Plays the window test scene offscreen, saves a screenshot and checks it:
#   cmake -DHUEFIRE=exe -DCHECK=screenshot_check -DASSETS=dir -DWORK=dir [-DKEEP_LOADED=lib] -P run_screenshot.cmake
# The points below are where tests/fixtures/window_assets/scenes/Loading.json
# puts things (fractions of the picture from its top-left corner).
foreach(var HUEFIRE CHECK ASSETS WORK)
  if(NOT ${var})
    message(FATAL_ERROR "run_screenshot.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(shot "${WORK}/shot.png")

# KEEP_LOADED (sanitizer builds): a library preloaded into huefire so that it is never unloaded.
set(launch "")
if(KEEP_LOADED)
  set(asan "$ENV{ASAN_OPTIONS}")
  if(asan)
    string(APPEND asan ":")
  endif()
  string(APPEND asan "verify_asan_link_order=0")
  set(launch ${CMAKE_COMMAND} -E env "LD_PRELOAD=${KEEP_LOADED}" "ASAN_OPTIONS=${asan}")
endif()

execute_process(COMMAND ${launch} "${HUEFIRE}" --assets "${ASSETS}" --data-dir "${WORK}/data" --screenshot "${shot}" --frames 30
                RESULT_VARIABLE exit_code OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT exit_code STREQUAL "0")
  message(FATAL_ERROR "huefire exited with ${exit_code}:\n${output}")
endif()

set(probes
  "0.5000,0.0370,#203050,3"    # top bar, between the title and the cash
  "0.2604,0.8889,#ff8c1a,3"    # progress bar, inside the 60% fill
  "0.7292,0.8889,#505050,3"    # progress bar, past the fill
  "0.5000,0.2130,#5a9ad8,3"    # sky through the disabled magenta image
  "0.2396,0.2130,#5a9ad8,3"    # sky through the inactive cyan image
  "0.0521,0.5000,#ffffff,3"    # overlay badge over the camera-space panel
  "0.0521,0.3519,#6a2c8c,3"    # camera-space panel
  "0.1042,0.7315,#101010,3"    # left of the right-aligned block text
  "0.2708,0.7315,#ffffff,3"    # inside the right-aligned block text
  "0.7135,0.7315,#2fbf4f,3"    # play button, left of its label
  "0.3050,0.5280,#cb2a2a,6"    # red box, front face: lit at 0.56 plus ambient
  "0.5000,0.9720,#539b40,6"    # ground plane: lit from 50 degrees up
)
set(args "")
foreach(p ${probes})
  list(APPEND args --probe "${p}")
endforeach()
execute_process(COMMAND "${CHECK}" "${shot}" --min-colours 64 ${args}
                RESULT_VARIABLE check_code OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT check_code STREQUAL "0")
  message(FATAL_ERROR "the screenshot ${shot} is not what the test scene draws")
endif()
