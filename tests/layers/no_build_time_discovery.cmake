# The build runs no test program: a listing of a program's tests at build time
# (gtest_discover_tests' POST_BUILD mode) fails the build when a loaded machine
# makes it run out of time. Reads the generated build rules of every target.
#   cmake -DBUILD=<build dir> -P no_build_time_discovery.cmake
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE rules "${BUILD}/*/build.make" "${BUILD}/build.ninja")
if(NOT rules)
  message(FATAL_ERROR "no build rules under ${BUILD}")
endif()
set(found "")
foreach(rule ${rules})
  file(STRINGS "${rule}" lines REGEX "GoogleTestAddTests\\.cmake")
  if(lines)
    file(RELATIVE_PATH shown "${BUILD}" "${rule}")
    list(APPEND found "${shown}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "these targets list their tests while building (use DISCOVERY_MODE PRE_TEST):\n  ${text}")
endif()
message(STATUS "the build lists no tests: ctest asks each program when it runs")
