# Runs one driver scenario: cmake -DHUEFIRE=exe -DSCRIPT=file.script -DWORK=dir -P run_scenario.cmake
# (-DLAUNCHER="node --flag" runs the phone build's headless form under node)
# The script's leading comment lines may hold a header:
#   # config: relative/path.json     --config, relative to the script's folder
#   # assets: relative/dir           --assets, relative to the script's folder
#   # expect-exit: N                 the exit code (default 0)
#   # expect-output: TEXT            text the output must contain (may be given several times)
foreach(var HUEFIRE SCRIPT WORK)
  if(NOT ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)

set(args --headless --script "${SCRIPT}" --data-dir "${WORK}/data")
set(expect_exit 0)
set(expected_count 0)

# Walk the header line by line with string operations: list commands would
# split texts at ';' and '['.
file(READ "${SCRIPT}" rest)
while(rest MATCHES "^(#|[ \t]*\r?\n)")
  string(FIND "${rest}" "\n" newline)
  if(newline EQUAL -1)
    set(line "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${newline} line)
    math(EXPR after "${newline} + 1")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endif()
  string(REGEX REPLACE "\r$" "" line "${line}")
  if(line MATCHES "^#[ \t]*config:[ \t]*(.+)$")
    list(APPEND args --config "${script_dir}/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#[ \t]*assets:[ \t]*(.+)$")
    list(APPEND args --assets "${script_dir}/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#[ \t]*expect-exit:[ \t]*([0-9]+)[ \t]*$")
    set(expect_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#[ \t]*expect-output:[ \t]?(.*)$")
    set(expected_${expected_count} "${CMAKE_MATCH_1}")
    math(EXPR expected_count "${expected_count} + 1")
  endif()
endwhile()

separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
execute_process(COMMAND ${launcher} "${HUEFIRE}" ${args}
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE exit_code
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)

set(problems "")
if(NOT exit_code STREQUAL "${expect_exit}")
  string(APPEND problems "exit code ${exit_code}, expected ${expect_exit}\n")
endif()
if(expected_count GREATER 0)
  math(EXPR last "${expected_count} - 1")
  foreach(i RANGE ${last})
    string(FIND "${output}" "${expected_${i}}" at)
    if(at EQUAL -1)
      string(APPEND problems "the output does not contain: ${expected_${i}}\n")
    endif()
  endforeach()
endif()

if(problems)
  string(REPLACE ";" " " shown_args "${args}")
  message(FATAL_ERROR "scenario ${SCRIPT} failed:\n${problems}command: ${HUEFIRE} ${shown_args}\n--- output ---\n${output}")
endif()
