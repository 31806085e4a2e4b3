#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace hf {
namespace {

// A long session writes without end: the newest lines are kept, in order, and the echo still sees every one.
TEST(Log, KeepsTheNewestLinesAndEchoesEveryOne) {
  Log log;
  size_t echoed = 0;
  log.SetEcho([&](const std::string&) { ++echoed; });
  const size_t total = 5 * Log::kKept + 7;
  for (size_t i = 0; i < total; ++i) log.Write("line " + std::to_string(i));
  EXPECT_EQ(echoed, total);
  const auto& lines = log.Lines();
  EXPECT_GE(lines.size(), Log::kKept);
  EXPECT_LE(lines.size(), 2 * Log::kKept);
  for (size_t i = 0; i < lines.size(); ++i)
    ASSERT_EQ(lines[i], "line " + std::to_string(total - lines.size() + i)) << i;
  EXPECT_TRUE(log.AnyContains("line " + std::to_string(total - 1)));
}

}  // namespace
}  // namespace hf
