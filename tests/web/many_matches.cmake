# Plays level 20 thirty times in a row, each a real fight of the bot against
# ten enemies, and fails if memory grew by more than a few MB after the first
# match: what a long session on a phone would show as a page that gets slower
# and is finally killed.
#   cmake -DHUEFIRE=huefire(.js) [-DLAUNCHER="node --flag"] -DWORK=dir [-DMATCHES=30] -P many_matches.cmake
foreach(var HUEFIRE WORK)
  if(NOT ${var})
    message(FATAL_ERROR "many_matches.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT MATCHES)
  set(MATCHES 30)
endif()
# A few MB: a cache filling up to its cap is fine, a leak of every match is not.
set(most_growth_mb 4)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
set(script "ads interstitial nofill\nframes 2\n")
foreach(i RANGE 1 ${MATCHES})
  string(APPEND script
    "set GameManager.SelectedGun (GameManager.GunsDataList[0])\n"
    "set GameManager.SelectedLevel (GameManager.LevelsDataList[19])\n"
    "load-scene GamePlay\n"
    "frames 2\n"
    "kit bot fight 120\n"
    "print memory.in-use-mb\n"
    "print memory.heap-mb\n")
endforeach()
file(WRITE "${WORK}/matches.script" "${script}")

separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
execute_process(COMMAND ${launcher} ${HUEFIRE} --headless --script ${WORK}/matches.script --data-dir ${WORK}/data
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the matches did not play (exit ${code}):\n${out}\n${err}")
endif()

function(figures name out_var)
  string(REGEX MATCHALL "memory\\.${name} = [0-9.]+" lines "${out}")
  set(values "")
  foreach(line ${lines})
    string(REGEX REPLACE ".* = " "" v "${line}")
    list(APPEND values ${v})
  endforeach()
  list(LENGTH values n)
  if(NOT n EQUAL MATCHES)
    message(FATAL_ERROR "expected ${MATCHES} readings of memory.${name}, found ${n}:\n${out}")
  endif()
  set(${out_var} ${values} PARENT_SCOPE)
endfunction()

set(failed "")
foreach(name in-use-mb heap-mb)
  figures(${name} values)
  list(GET values 0 first)
  list(GET values -1 last)
  # CMake's math is integers only: compare in kB.
  string(REGEX REPLACE "^([0-9]+)\\.?([0-9]?[0-9]?[0-9]?).*" "\\1" first_whole "${first}")
  set(most 0)
  foreach(v ${values})
    if(v GREATER most)
      set(most ${v})
    endif()
  endforeach()
  message(STATUS "${name}: after the first match ${first}, after the last ${last}, at most ${most} (${MATCHES} matches)")
  math(EXPR limit "${first_whole} + 1 + ${most_growth_mb}")
  if(most GREATER limit)
    string(APPEND failed "memory.${name} grew from ${first} to ${most} MB over ${MATCHES} matches (at most ${most_growth_mb} MB allowed)\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
