# Run by ctest (a TEST_INCLUDE_FILES script written by hf_discover_tests): asks a test program for
# its tests and adds one ctest test per suite, which runs that suite's tests in one process. One
# process per test would spend most of a sanitizer build's test time starting programs.
# Expects hf_exe, hf_prefix, hf_environment and hf_workdir.
if(NOT EXISTS "${hf_exe}")
  add_test("${hf_prefix}NOT_BUILT" "${hf_exe}")
  return()
endif()
execute_process(COMMAND "${hf_exe}" --gtest_list_tests WORKING_DIRECTORY "${hf_workdir}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${hf_exe} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line starts at the margin ("Suite." or "Typed/0.  # TypeParam = int"); its tests are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${hf_prefix}${suite}" "${hf_exe}" "--gtest_filter=${suite}.*")
    set_tests_properties("${hf_prefix}${suite}" PROPERTIES ENVIRONMENT "${hf_environment}"
      WORKING_DIRECTORY "${hf_workdir}")
  endif()
endforeach()
