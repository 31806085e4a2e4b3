#pragma once

#include <initializer_list>

namespace hf::test {

// Checks that every NAME=value pair reached this process. Skips when HF_RUN_BY_CTEST is unset
// (the program was started by hand). Each test program calls it from a test that
// hf_discover_tests (tests/support/discover_tests.cmake) writes with the program's own list.
void ExpectCtestEnvironment(std::initializer_list<const char*> pairs);

}  // namespace hf::test
