# hf_discover_tests(TARGET [TEST_PREFIX prefix] [ENVIRONMENT NAME=value ...])
# Lists TARGET's tests when ctest runs (never while building, where a busy machine could make the
# listing time out) and adds one ctest test per suite (support/add_suite_tests.cmake), each given
# the whole environment. Every program also checks that each variable arrived (support/ctest_environment.h).
function(hf_discover_tests target)
  cmake_parse_arguments(D "" "TEST_PREFIX" "ENVIRONMENT" ${ARGN})
  # First, so that a run outside ctest can tell it has none of them.
  set(environment "HF_RUN_BY_CTEST=1" ${D_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
"set(hf_exe [==[$<TARGET_FILE:${target}>]==])
set(hf_prefix [==[${D_TEST_PREFIX}]==])
set(hf_environment [==[${environment}]==])
set(hf_workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${CMAKE_SOURCE_DIR}/tests/support/add_suite_tests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})

  # A test named after the program (test names are one namespace across programs).
  string(REPLACE "_" ";" words ${target})
  set(suite "")
  foreach(word ${words})
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND suite ${first} ${rest})
  endforeach()
  set(pairs "")
  foreach(entry ${environment})
    string(APPEND pairs "                          R\"hf(${entry})hf\",\n")
  endforeach()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment_test.cpp)
  file(CONFIGURE OUTPUT ${generated} @ONLY CONTENT [==[
// Written by hf_discover_tests: what ctest puts in this program's environment.
#include <gtest/gtest.h>

#include "support/ctest_environment.h"

TEST(@suite@Environment, EveryVariableReachesTheProgram) {
  hf::test::ExpectCtestEnvironment({
@pairs@  });
}
]==])
  target_sources(${target} PRIVATE ${generated} ${CMAKE_SOURCE_DIR}/tests/support/ctest_environment.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endfunction()
