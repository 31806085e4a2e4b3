/*
 * Compares getenv results with the caller's NAME=value list, stopping at a malformed or missing
 * entry but carrying on past a wrong value.
 */
#include "support/ctest_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace hf::test {

void ExpectCtestEnvironment(std::initializer_list<const char*> pairs) {
  if (!std::getenv("HF_RUN_BY_CTEST")) GTEST_SKIP() << "run outside ctest: no environment to check";
  for (const std::string_view pair : pairs) {
    // Splits at the first '=', so A=b=c expects A to hold b=c.
    const auto equals = pair.find('=');
    ASSERT_NE(equals, std::string_view::npos) << pair;
    const std::string name(pair.substr(0, equals));
    const char* value = std::getenv(name.c_str());
    ASSERT_NE(value, nullptr) << name << " did not reach the test";
    EXPECT_EQ(std::string_view(value), pair.substr(equals + 1)) << name;
  }
}

}  // namespace hf::test
