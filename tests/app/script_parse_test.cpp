// The whole script is checked before anything runs: command names, argument
// counts and kinds, expression syntax and operators.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/script_parser.h"
#include "app/driver_test_support.h"

namespace hf::test {
namespace {

// Parses a single line and returns the reason of its first problem, or an empty string if the line
// is accepted. Nothing is run, so no scene or session is needed.
std::string ParseError(const std::string& line) {
  std::istringstream in(line);
  auto script = ParseScript(in);
  return script.problems.empty() ? "" : script.problems.front().reason;
}

// The classes named here need not exist. The parser checks the form of a path, and whether the
// class is known is settled only when the line runs.
TEST(ScriptParse, AcceptsTheWholeGrammar) {
  // Some lines sit on an edge of the grammar: zero frames are allowed, a number after the compared
  // value is the timeout (">= 100 5" waits at most 5 seconds for 100), call takes a varying number
  // of arguments, and a line holding only a comment is no problem.
  const char* lines[] = {
      "frames 0",
      "frames 12",
      "wait 0.5",
      "wait 3",
      "wait-until scene == MainMenu",
      "wait-until GameManager.Currency >= 100 5",
      "wait-until log contains \"ready\" 2.5",
      "press MainMenu.OnPlayButtonClick",
      "press MainMenu.SelectLevel 3",
      "call GameManager.UpdateCurrencyStatus 50",
      "call Settings.Toggle",
      "call Shop.Buy a b c",
      "set GameManager.Currency 500",
      "set GameManager.SelectedLevel (GameManager.LevelsDataList[4])",
      "set GameManager.Name \"two words\"",
      "set GameManager.Key (pref \"my key\")",
      "load-scene MainMenu",
      "pref-set Coins int 5",
      "pref-set Volume float 0.5",
      "pref-set Name string \"Ada Lovelace\"",
      "pref-save",
      "expect scene == Loading",
      "expect timescale == 1",
      "expect GameManager.Currency != 0",
      "expect MainMenu.Levels[2].interactable == false",
      "expect MainMenu.PaintBallMat.color == (MainMenu.PaintBallImages[1].color)",
      "expect MainMenu.Instance == absent",
      "expect pref Coins > 3",
      "expect pref-saved Coins <= 3",
      "expect log contains \"5NextLevel\"",
      "expect log-count \"5NextLevel\" == 1",
      "expect LevelManager.TimeText.text contains \":\"",
      "restart",
      "crash",
      "print GameManager.Currency",
      "print pref Coins",
      "show",
      "touch down 1 400 400",
      "touch move 1 400.5 540",
      "touch up 1",
      "touch follow 3 30",
      "tap 960 420",
      "screen 1080 2340",
      "focus lost",
      "  # only a comment",
  };
  for (auto* line : lines) EXPECT_EQ(ParseError(line), "") << line;
}

// Holds part of the reason, so that the usage text or suggestions around it may change freely.
struct BadLine {
  const char* line;
  const char* reason;  // a part of it
};

// The near misses matter most. A quoted "frames" is not taken as a command. A follow time of 0 is
// refused, although a wait of 0 is accepted elsewhere. In "expect GameManager.Currency 5 == 5"
// what stands before the operator belongs to the expression, so the first 5 is reported as left
// over.
TEST(ScriptParse, RejectsMalformedLinesWithTheReason) {
  const BadLine cases[] = {
      {"frams 3", "unknown command \"frams\" (did you mean frames"},
      {"\"frames\" 3", "unknown command"},
      {"frames", "takes 1 argument"},
      {"frames 1 2", "unexpected \"2\""},
      {"frames -1", "frames takes a whole number"},
      {"frames 1.5", "frames takes a whole number"},
      {"wait soon", "wait must be a number of seconds"},
      {"wait -1", "wait must be a number of seconds"},
      {"wait-until scene", "expected EXPR OP VALUE"},
      {"wait-until scene == Menu later", "the timeout must be a number of seconds"},
      {"wait-until scene == Menu 1 2", "unexpected \"2\""},
      {"press", "(press Class.Handler [ARG])"},
      {"press Increment", "expected Class.Handler"},
      {"press A.B.C", "expected Class.Handler"},
      {"press A.B x y", "unexpected \"y\""},
      {"call", "call takes Class.Operation"},
      {"call GameManager", "expected Class.Operation"},
      {"set GameManager.Currency", "set takes Class.Field VALUE"},
      {"set Currency 5", "expected Class.Field"},
      {"set GameManager.Currency 5 6", "unexpected \"6\""},
      {"set GameManager.Currency (GameManager.Other", "unclosed parenthesis"},
      {"load-scene", "takes 1 argument"},
      {"load-scene ../secrets", "a scene name is a plain name"},
      {"pref-set Coins int", "(pref-set KEY int|float|string VALUE)"},
      {"pref-set Coins int five", "\"five\" is not a whole number"},
      {"pref-set Coins float x", "\"x\" is not a number"},
      {"pref-set Coins bool true", "the type must be int, float or string"},
      {"pref-save now", "unexpected \"now\""},
      {"expect scene", "expected EXPR OP VALUE"},
      {"expect == Menu", "missing expression before =="},
      {"expect scene =", "expected EXPR OP VALUE"},
      {"expect scene ==", "missing value"},
      {"expect scene == Menu extra", "unexpected \"extra\""},
      {"expect log == x", "log is compared only with contains"},
      {"expect Nothing == 1", "unknown expression \"Nothing\""},
      {"expect GameManager.Currency 5 == 5", "unexpected \"5\" after GameManager.Currency"},
      {"expect pref == 1", "pref takes 1 argument"},
      {"expect x == \"open", "unterminated quote"},
      {"restart now", "unexpected \"now\""},
      {"crash 1", "unexpected \"1\""},
      {"print", "missing expression"},
      {"show all", "unexpected \"all\""},
      {"touch", "touch takes down ID X Y"},
      {"touch down 1 400", "touch down takes ID X Y"},
      {"touch move 1 x 5", "not \"x\""},
      {"touch up", "touch up takes ID"},
      {"touch follow 3", "touch follow takes ID SECONDS"},
      {"touch follow 3 0", "touch follow takes ID SECONDS"},
      {"touch follow 3 forever", "touch follow takes ID SECONDS"},
      {"touch press 1 2 3", "unknown \"press\""},
      {"tap 960", "tap takes X Y"},
      {"screen 32 32", "each from 64 to 16384"},
      {"focus gone", "focus takes lost or back"},
  };
  for (auto& c : cases) {
    auto reason = ParseError(c.line);
    // An accepted line yields an empty reason, in which no part can be found, so a line that
    // wrongly parses fails here as well.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.line << ": " << reason;
  }
}

TEST(ScriptParse, ReportsEveryBadLineWithItsNumber) {
  std::istringstream in("frames 1\nfrobnicate\n\n# fine\nwait x\n");
  auto script = ParseScript(in);
  // An ASSERT, because the checks below index into the list and must not run if it is shorter.
  ASSERT_EQ(script.problems.size(), 2u);
  EXPECT_EQ(script.problems[0].number, 2);
  EXPECT_EQ(script.problems[0].text, "frobnicate");
  EXPECT_EQ(script.problems[1].number, 5);
  EXPECT_EQ(script.lines.size(), 1u);
}

// Uses the driver fixture, unlike the tests above, because it needs the whole runner and a data
// folder to look for.
class ParseBeforeRun : public DriverTest {};

// The first three lines are well formed, and the third would fail if it ran. The bad fourth line
// must therefore give exit code 2 for a parse error, not 1 for a failed line.
TEST_F(ParseBeforeRun, ABadLineAnywhereExitsTwoAndRunsNothing) {
  WriteScene("Loading", R"({"objects": []})");
  auto run = Run("pref-set Coins int 5\npref-save\nexpect scene == Wrong\nfrobnicate\n");
  EXPECT_EQ(run.exit, 2);
  EXPECT_NE(run.out.find("PARSE ERROR test.script line 4: frobnicate: unknown command \"frobnicate\""),
            std::string::npos)
      << run.out;
  // The third line compares with a scene that is not there, so a FAIL in the output would mean the
  // script had started running.
  EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
  // Not even the store was opened, let alone saved.
  EXPECT_FALSE(std::filesystem::exists(root_ / "data"));
}

}  // namespace
}  // namespace hf::test
