// Commands and expressions added through the registry, as later subsystems add theirs.
#include "app/driver/driver_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver_test_support.h"

namespace hf::test {
namespace {

using ::testing::HasSubstr;

// The returned string is the verdict: empty passes the line, anything else is the reason printed
// after FAIL. The echo is written before that choice, so "test-echo fail" prints and then fails.
// Reading args[0] without a size check relies on the ExactArgs(1) given at registration.
std::string RunEcho(DriverContext& ctx, const DriverArgs& args) {
  ctx.out() << "echo " << args[0] << "\n";
  return args[0] == "fail" ? "asked to fail" : "";
}

// Runs frames from inside a command, which lets a test check that frames started by an extension
// count like those of the built-in commands. std::stol throws if the word is not a number.
std::string RunSkip(DriverContext& ctx, const DriverArgs& args) {
  ctx.RunFrames(std::stol(args[0]));
  return "";
}

// The head arrives as the whole dotted name written in the script, not the registered prefix, so
// "testext.other a b" reads "base:testext.other:a:b".
Reading ReadTestExt(DriverContext&, const std::string& head, const DriverArgs& args) {
  std::string text = "base:" + head;
  for (auto& a : args) text += ":" + a;
  return Reading::Of(text);
}

// Answers with a different first word than ReadTestExt, so the text alone shows which of the two
// readers was chosen.
Reading ReadTestExtDeep(DriverContext&, const std::string& head, const DriverArgs& args) {
  return Reading::Of("deep:" + head + ":" + std::to_string(args.size()));
}

// Registers during static initialisation, before any test body runs. The comma operator makes the
// four calls in order, and the closing true gives the constant its value.
[[maybe_unused]] const bool registered =
    (RegisterDriverCommand("test-echo", RunEcho, ExactArgs(1)),
     RegisterDriverCommand("test-skip", RunSkip, ExactArgs(1)),
     RegisterDriverExpression("testext", ReadTestExt, ArgsBetween(0, 2)),
     RegisterDriverExpression("testext.deep", ReadTestExtDeep, ExactArgs(1)), true);

class Extensions : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    WriteScene("Loading", R"({"objects": [{"name": "Probe", "components": [{"type": "DriverProbe"}]}]})");
  }
};

TEST_F(Extensions, ARegisteredCommandRunsWithItsArguments) {
  auto run = Run("test-echo \"hello you\"\n");
  EXPECT_EQ(run.exit, 0);
  EXPECT_EQ(run.out, "echo hello you\n");
}

TEST_F(Extensions, ItsArityIsCheckedWhenTheScriptIsParsed) {
  auto run = Run("test-echo first\ntest-echo\n");
  EXPECT_EQ(run.exit, 2);
  EXPECT_THAT(run.out, HasSubstr("line 2: test-echo: test-echo: takes 1 argument, got 0"));
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr("echo first")));
}

TEST_F(Extensions, ItsFailureFailsTheLine) {
  auto run = Run("test-echo fail\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.out, HasSubstr("FAIL line 1: test-echo fail: asked to fail"));
}

// The stored 3 is set while no frame has run, and the probe still starts from it. The two frames
// that test-skip runs must then bring the frame count to exactly 2.
TEST_F(Extensions, FramesItRunsEndThePrelude) {
  auto run = Run("pref-set ProbeCount int 3\ntest-skip 2\nexpect frame == 2\nexpect DriverProbe.Count == 3\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

// "testext.deep.more" fits both registered names. If the shorter one won, it would read "base:..."
// instead of "deep:testext.deep.more:1".
TEST_F(Extensions, TheLongestMatchingPrefixReadsTheExpression) {
  auto run =
      Run("expect testext == base:testext\n"
          "expect testext.other a b == base:testext.other:a:b\n"
          "expect testext.deep x == deep:testext.deep:1\n"
          "expect testext.deep.more x == deep:testext.deep.more:1\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

TEST_F(Extensions, APrefixMatchesOnlyUpToADot) {
  // "testextra" is not "testext" followed by a dot: it reads as a class path.
  auto run = Run("expect testextra.x == 1\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.out, HasSubstr("unknown class \"testextra\""));
}

// The operator ends the argument list, so the x after == is the compared value and the expression
// itself has 0 arguments.
TEST_F(Extensions, ExpressionArityIsCheckedWhenParsed) {
  auto run = Run("expect testext.deep == x\n");
  EXPECT_EQ(run.exit, 2);
  EXPECT_THAT(run.out, HasSubstr("testext.deep: takes 1 argument, got 0"));
}

// Both names were taken by the static registration above, so these second attempts must throw even
// though the functions are the same.
TEST_F(Extensions, ANameCanBeRegisteredOnlyOnce) {
  EXPECT_THROW(RegisterDriverCommand("test-echo", RunEcho), std::logic_error);
  EXPECT_THROW(RegisterDriverExpression("testext", ReadTestExt), std::logic_error);
}

TEST_F(Extensions, UnknownCommandsSuggestRegisteredNames) {
  auto run = Run("test-ecko x\n");
  EXPECT_EQ(run.exit, 2);
  EXPECT_THAT(run.out, HasSubstr("unknown command \"test-ecko\" (did you mean test-echo"));
}

}  // namespace
}  // namespace hf::test
