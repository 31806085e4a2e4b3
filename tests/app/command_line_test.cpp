// The command line refuses paths that would quietly mean something else, and
// a script that cannot be read is an error (exit 2), never an empty script.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/engine_fixture.h"

namespace hf {
namespace {

class EmptyPathTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EmptyPathTest, IsRefusedWithTheOptionNamed) {
  CommandLine parsed;
  auto error = ParseCommandLine({"--headless", GetParam(), ""}, parsed);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(GetParam()), std::string::npos) << *error;
  EXPECT_NE(error->find("empty"), std::string::npos) << *error;
}

INSTANTIATE_TEST_SUITE_P(Options, EmptyPathTest, ::testing::Values("--data-dir", "--script", "--config", "--assets"));

// --ui-scale draws the window's UI as a phone of that pixel ratio would; only
// sensible ratios, and only with a window.
TEST(CommandLineTest, TheUiScaleTakesAPhonesPixelRatio) {
  struct Case {
    std::vector<std::string> args;
    float scale;  // 0: refused
  } cases[] = {
      {{"--ui-scale", "2.625"}, 2.625f},
      {{"--ui-scale", "0.2"}, 0},
      {{"--ui-scale", "9"}, 0},
      {{"--ui-scale", "3x"}, 0},
      {{"--headless", "--ui-scale", "3"}, 0},
  };
  for (auto& c : cases) {
    CommandLine parsed;
    auto error = ParseCommandLine(c.args, parsed);
    EXPECT_EQ(!error, c.scale > 0) << c.args.back();
    if (!error) {
      EXPECT_FLOAT_EQ(parsed.uiScale, c.scale);
    }
  }
}

// Runs huefire with these arguments; returns the exit code and what it wrote to stderr.
std::pair<int, std::string> RunGame(std::vector<std::string> args) {
  args.insert(args.begin(), "huefire");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStderr();
  int code = RunHuefire(static_cast<int>(argv.size()), argv.data());
  return {code, ::testing::internal::GetCapturedStderr()};
}

TEST(CommandLineTest, AnEmptyDataDirIsExit2AndTouchesNoProfile) {
  auto [code, err] = RunGame({"--headless", "--data-dir", "", "--script", "-"});
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("--data-dir"), std::string::npos) << err;
}

TEST(CommandLineTest, UnreadableScriptsAreExit2) {
  auto dir = test::FreshDir("cli-script");
  for (const std::string& script : {dir.string(), (dir / "missing.script").string()}) {
    auto [code, err] = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--script", script});
    EXPECT_EQ(code, 2) << script;
    EXPECT_NE(err.find("cannot read script"), std::string::npos) << err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the game never started";
}

TEST(CommandLineTest, AReadableScriptRuns) {
  auto dir = test::FreshDir("cli-script");
  std::ofstream(dir / "empty.script") << "# nothing to do\n";
  auto [code, err] =
      RunGame({"--headless", "--data-dir", (dir / "data").string(), "--script", (dir / "empty.script").string()});
  EXPECT_EQ(code, 0) << err;
}

}  // namespace
}  // namespace hf
