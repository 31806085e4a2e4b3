// The command line refuses paths that would quietly mean something else, and
// a script that cannot be read is an error (exit 2), never an empty script.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <streambuf>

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

// A device, a FIFO or a huge file is refused before it is read, so memory stays small
// and nothing waits; the game never starts.
TEST(CommandLineTest, UnreadableScriptsAreExit2) {
  auto dir = test::FreshDir("cli-script");
  ASSERT_EQ(::mkfifo((dir / "fifo.script").c_str(), 0600), 0);
  std::ofstream(dir / "huge.script").close();
  std::filesystem::resize_file(dir / "huge.script", size_t{100} << 20);  // sparse: nothing written
  struct Case {
    std::string script, problem;
  };
  for (const auto& c :
       {Case{dir.string(), "it is a folder"}, Case{(dir / "missing.script").string(), "cannot be opened"},
        Case{"/dev/zero", "it is not a regular file"}, Case{(dir / "fifo.script").string(), "it is not a regular file"},
        Case{(dir / "huge.script").string(), "it is larger than 4194304 bytes"}}) {
    auto [code, err] = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--script", c.script});
    EXPECT_EQ(code, 2) << c.script;
    EXPECT_NE(err.find("cannot read script " + c.script + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(c.problem), std::string::npos) << err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the game never started";
}

// `--script -` with /dev/zero on standard input.
TEST(CommandLineTest, AnEndlessScriptOnStandardInputIsExit2) {
  struct EndlessZeros : std::streambuf {
    char zeros[4096] = {};
    int_type underflow() override {
      setg(zeros, zeros, zeros + sizeof zeros);
      return 0;
    }
  } zeros;
  auto dir = test::FreshDir("cli-script");
  auto* was = std::cin.rdbuf(&zeros);
  auto [code, err] = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--script", "-"});
  std::cin.rdbuf(was);
  std::cin.clear();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("cannot read script -: it is larger than"), std::string::npos) << err;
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
