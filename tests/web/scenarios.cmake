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

# The browser game in headless Chromium with phone emulation, played by touch.
add_test(NAME web.browser.play
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node)
set_tests_properties(web.browser.play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS 4 RESOURCE_LOCK chromium)

# Each graphics quality, chosen on the pause screen by touch, draws the 3D at its own size.
add_test(NAME web.browser.qualities
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/quality-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
          quality_test.js ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/quality-shots)
set_tests_properties(web.browser.qualities PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS 4
  RESOURCE_LOCK chromium DEPENDS web.browser.play)

# Gyro aim turned on by touch follows the emulated device orientation in a match; a stubbed
# navigator.vibrate gets the pulses of a hit taken and a kill.
add_test(NAME web.browser.motion
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/motion-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
          motion_test.js ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/motion-shots)
set_tests_properties(web.browser.motion PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS 2
  RESOURCE_LOCK chromium DEPENDS web.browser.play)

# The store in Chromium: kills after a win and a purchase, a failed read, full and cleared
# storage, two tabs on plain http, an app switch mid-match, the earlier build's store moved in;
# each case on a profile of its own.
foreach(case kill unread full cleared two-tabs app-switch moved-in)
  add_test(NAME web.browser.store.${case}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
            ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
            store_test.js ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-shots-store ${case})
  set_tests_properties(web.browser.store.${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS 2
    RESOURCE_LOCK chromium DEPENDS web.browser.play)
endforeach()
# Six relaunches of Chromium on a busy machine.
set_tests_properties(web.browser.store.kill PROPERTIES TIMEOUT 1200)

# Texts stay sharp while slow frames shrink the 3D; after the play test, whose puppeteer-core it uses.
add_test(NAME web.browser.crisp
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-crisp-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
          crisp_test.js ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-crisp-shots)
set_tests_properties(web.browser.crisp PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 PROCESSORS 2 RESOURCE_LOCK chromium
  DEPENDS web.browser.play)

# The menu's music through the audio worklet while the main thread stalls for 200 ms at a time: no gap.
add_test(NAME web.browser.audio_stall
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
          audio_stall_test.js ${CMAKE_BINARY_DIR}/site-test)
set_tests_properties(web.browser.audio_stall PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 PROCESSORS 2
  RESOURCE_LOCK chromium DEPENDS web.browser.play)

# Downloaded pictures decoded by the browser: the fuzz seeds' honest and crafted pictures.
add_test(NAME web.browser.pictures
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/browser-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
          pictures_test.js ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/picture
          ${CMAKE_CURRENT_BINARY_DIR}/browser-pictures)
set_tests_properties(web.browser.pictures PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 PROCESSORS 2 RESOURCE_LOCK chromium
  DEPENDS web.browser.play)

# The level-20 fps benchmark, briefly, so its figures are printed (and it works) on every CI run;
# after the browser test, whose puppeteer-core it uses.
if(EXISTS /usr/bin/chromium)
  add_test(NAME web.bench.match_fps COMMAND bash ${CMAKE_SOURCE_DIR}/bench/web/match_fps.sh 3)
  set_tests_properties(web.bench.match_fps PROPERTIES TIMEOUT 600 PROCESSORS 4 RESOURCE_LOCK chromium
    DEPENDS web.browser.play ENVIRONMENT "HF_NODE_DIR=${CMAKE_CURRENT_BINARY_DIR}/browser-node;HF_SITE=${CMAKE_BINARY_DIR}/site-test")
endif()

# Every screen a player reaches, at three phone and tablet shapes: each text and
# button measured from the game's own layout against the floors a finger and an
# eye need (12 CSS px texts, 44x44 CSS px buttons), inside the safe area.
add_test(NAME web.browser.readability
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser/run_browser_test.sh
          ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/readability-shots ${CMAKE_CURRENT_BINARY_DIR}/browser-node
          readability_test.js ${CMAKE_BINARY_DIR}/site-test ${CMAKE_CURRENT_BINARY_DIR}/readability-shots)
set_tests_properties(web.browser.readability PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 PROCESSORS 4 RESOURCE_LOCK chromium
  DEPENDS web.browser.play)

# Thirty level-20 fights in a row under node: the WebAssembly heap must stay flat after the first.
add_test(NAME web.many_matches
  COMMAND ${CMAKE_COMMAND} -DHUEFIRE=$<TARGET_FILE_DIR:huefire>/huefire.js "-DLAUNCHER=${launcher}"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/many-matches -P ${CMAKE_CURRENT_SOURCE_DIR}/web/many_matches.cmake)
