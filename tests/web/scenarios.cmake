# The phone build's tests: its headless form plays the driver scenarios under node.
# The cross-promotion scenarios (cp_*) stay with the native build: under node
# there is neither XMLHttpRequest (emscripten_fetch) nor DOMParser, which the
# browser build downloads and reads the list with; tests/web/browser covers those in Chromium.
file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*.script)
list(FILTER scenarios EXCLUDE REGEX "/cp_[^/]*\\.script$")
string(REPLACE ";" " " launcher "${HF_NODE_LAUNCHER}")
foreach(script ${scenarios})
  get_filename_component(stem ${script} NAME_WE)
  add_test(NAME web.scenario.${stem}
    COMMAND ${CMAKE_COMMAND} -DHUEFIRE=$<TARGET_FILE_DIR:huefire>/huefire.js "-DLAUNCHER=${launcher}"
            -DSCRIPT=${script} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scenario-data/${stem}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/run_scenario.cmake)
endforeach()

# The page a phone gets has no test hooks; the browser tests drive the test build of the page (site-test).
add_test(NAME web.site.no_driver
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR}/site -DTEST_SITE=${CMAKE_BINARY_DIR}/site-test
          -P ${CMAKE_CURRENT_SOURCE_DIR}/web/site_has_no_driver.cmake)

# hf_browser_test(NAME [SCRIPT test.js [ARGS ...]] TIMEOUT s PROCESSORS n): a test of
# tests/web/browser in headless Chromium on the test page, given the page and then ARGS. One
# Chromium at a time: two would only share the machine's cores. Every test but the play test
# (no SCRIPT) comes after it, which installs puppeteer-core for all of them.
set(hf_browser_node ${CMAKE_CURRENT_BINARY_DIR}/browser-node)
function(hf_browser_test name)
  cmake_parse_arguments(B "" "SCRIPT;TIMEOUT;PROCESSORS" "ARGS" ${ARGN})
  set(runner bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
             ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-shots ${hf_browser_node})
  if(B_SCRIPT)
    add_test(NAME web.browser.${name} COMMAND ${runner} ${B_SCRIPT} ${CMAKE_BINARY_DIR}/site-test ${B_ARGS})
    set_tests_properties(web.browser.${name} PROPERTIES DEPENDS web.browser.play)
  else()
    add_test(NAME web.browser.${name} COMMAND ${runner})
  endif()
  set_tests_properties(web.browser.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${B_TIMEOUT}
    PROCESSORS ${B_PROCESSORS} RESOURCE_LOCK chromium)
endfunction()

# The browser game in headless Chromium with phone emulation, played by touch.
hf_browser_test(play TIMEOUT 600 PROCESSORS 4)

# Each graphics quality, chosen on the pause screen by touch, draws the 3D at its own size.
hf_browser_test(qualities SCRIPT quality_test.js ARGS ${CMAKE_CURRENT_BINARY_DIR}/quality-shots
  TIMEOUT 600 PROCESSORS 4)

# Gyro aim turned on by touch follows the emulated device orientation in a match; a stubbed
# navigator.vibrate gets the pulses of a hit taken and a kill.
hf_browser_test(motion SCRIPT motion_test.js ARGS ${CMAKE_CURRENT_BINARY_DIR}/motion-shots
  TIMEOUT 600 PROCESSORS 2)

# The store in Chromium: kills after a win and a purchase, a failed read, full and cleared
# storage, two tabs on plain http, an app switch mid-match, the earlier build's store moved in;
# each case on a profile of its own. The kill case relaunches Chromium six times.
foreach(case kill unread full cleared two-tabs app-switch moved-in)
  set(timeout 600)
  if(case STREQUAL "kill")
    set(timeout 1200)
  endif()
  hf_browser_test(store.${case} SCRIPT store_test.js ARGS ${CMAKE_CURRENT_BINARY_DIR}/browser-shots-store ${case}
    TIMEOUT ${timeout} PROCESSORS 2)
endforeach()

# Texts stay sharp while slow frames shrink the 3D.
hf_browser_test(crisp SCRIPT crisp_test.js ARGS ${CMAKE_CURRENT_BINARY_DIR}/browser-crisp-shots
  TIMEOUT 300 PROCESSORS 2)

# The menu's music through the audio worklet while the main thread stalls for 200 ms at a time: no gap.
hf_browser_test(audio_stall SCRIPT audio_stall_test.js TIMEOUT 300 PROCESSORS 2)

# Downloaded pictures decoded by the browser: the fuzz seeds' honest and crafted pictures.
hf_browser_test(pictures SCRIPT pictures_test.js
  ARGS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/picture ${CMAKE_CURRENT_BINARY_DIR}/browser-pictures
  TIMEOUT 300 PROCESSORS 2)

# The level-20 fps benchmark, briefly, so its figures are printed (and it works) on every CI run;
# after the browser test, whose puppeteer-core it uses.
if(EXISTS /usr/bin/chromium)
  add_test(NAME web.bench.match_fps COMMAND bash ${CMAKE_SOURCE_DIR}/bench/web/match_fps.sh 3)
  set_tests_properties(web.bench.match_fps PROPERTIES TIMEOUT 600 PROCESSORS 4 RESOURCE_LOCK chromium
    DEPENDS web.browser.play ENVIRONMENT "HF_NODE_DIR=${hf_browser_node};HF_SITE=${CMAKE_BINARY_DIR}/site-test")
endif()

# Every screen a player reaches, at three phone and tablet shapes: each text and
# button measured from the game's own layout against the floors a finger and an
# eye need (12 CSS px texts, 44x44 CSS px buttons), inside the safe area.
hf_browser_test(readability SCRIPT readability_test.js ARGS ${CMAKE_CURRENT_BINARY_DIR}/readability-shots
  TIMEOUT 900 PROCESSORS 4)

# Thirty level-20 fights in a row under node: the WebAssembly heap must stay flat after the first.
add_test(NAME web.many_matches
  COMMAND ${CMAKE_COMMAND} -DHUEFIRE=$<TARGET_FILE_DIR:huefire>/huefire.js "-DLAUNCHER=${launcher}"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/many-matches -P ${CMAKE_CURRENT_SOURCE_DIR}/web/many_matches.cmake)
