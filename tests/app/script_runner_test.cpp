// Running scripts: exit codes, the FAIL line, time, the store, call and set.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/driver_test_support.h"
#include "app/driver_test_types.h"
#include "app/shelf_scene.h"

namespace hf::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Feeds small scripts to the driver and checks the exit code and the exact text printed. SetUp
// writes the shelf scene before each test, so scripts can name TestShelf, whose defaults (Count 3,
// Title "Shelf", two books) are the values the expectations rely on. Passes wants exit 0;
// FailsWith wants exit 1 and hands back only the reason. Tests that check the whole output, the
// frame rate or the verbose echo call Run themselves. Most scripts begin with "frames 1" because
// no TestShelf is live before the first frame.
class Runner : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    WriteShelfScene();
  }
  // Runs the lines and expects them all to pass.
  void Passes(const std::string& script, int fps = 60) {
    auto run = Run(script, fps);
    EXPECT_EQ(run.exit, 0) << script << "\n" << run.out;
  }
  // Runs the lines and returns what follows "FAIL line N: <line>: ".
  std::string FailsWith(const std::string& script) {
    auto run = Run(script);
    EXPECT_EQ(run.exit, 1) << script << "\n" << run.out;
    auto at = run.out.find("FAIL line ");
    if (at == std::string::npos) return run.out;
    auto colon = run.out.find(": ", at);
    colon = run.out.find(": ", colon + 2);
    return run.out.substr(colon + 2);
  }
};

TEST_F(Runner, AFailedExpectPrintsItsLineAndWhatWasFound) {
  auto run = Run("frames 1\n\n  expect TestShelf.Count == 4   # wrong\nframes 1\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.out, "FAIL line 3: expect TestShelf.Count == 4   # wrong: found 3\n");
}

TEST_F(Runner, AnExpressionOnTheRightIsShownWithItsValue) {
  // Count is 3 and there are two books, so both sides of the failed comparison are shown with
  // their values.
  EXPECT_EQ(FailsWith("frames 1\nexpect TestShelf.Count == (TestShelf.Books.count)\n"),
            "found 3, and (TestShelf.Books.count) is 2\n");
  Passes(
      "frames 1\nexpect TestShelf.Paint.color == (TestShelf.Cube.color)\nexpect TestShelf.Books.count < "
      "(TestShelf.Count)\n");
}

TEST_F(Runner, VerboseEchoesEachLineBeforeRunningIt) {
  auto run = Run("frames 1\nprint TestShelf.Title\n", 60, true);
  EXPECT_EQ(run.exit, 0);
  EXPECT_EQ(run.out, "line 1: frames 1\nline 2: print TestShelf.Title\nTestShelf.Title = Shelf\n");
}

// At 60 frames a second, wait 1 runs 60 frames and wait 0.1 runs 6 more, giving 66; at 30 it is 30
// and 3, giving 33. A wait of 0 runs no frame.
TEST_F(Runner, WaitCountsWholeFramesWithoutDrift) {
  Passes("wait 1\nexpect frame == 60\nwait 0.1\nexpect frame == 66\nwait 0\nexpect frame == 66\n");
  Passes("wait 1\nexpect frame == 30\nwait 0.1\nexpect frame == 33\n", 30);
  Passes("frames 0\nexpect frame == 0\nframes 7\nexpect frame == 7\n");
}

TEST_F(Runner, WaitUntilStopsOnTheFirstFrameTheConditionHolds) {
  Passes("wait-until frame >= 10\nexpect frame == 10\n");
  // Already true: no frame runs.
  Passes("frames 3\nwait-until TestShelf.Count == 3\nexpect frame == 3\n");
}

TEST_F(Runner, WaitUntilGivesUpAtItsTimeoutAndSaysWhatItLastFound) {
  // The last number is the timeout in seconds, not part of the condition. No frame has run when
  // the wait begins, so the 3 it reports comes from a shelf that went live during the wait.
  auto run = Run("wait-until TestShelf.Count == 5 0.5\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.out, "FAIL line 1: wait-until TestShelf.Count == 5 0.5: timed out after 0.5 s: found 3\n");
}

TEST_F(Runner, AnUnreadableConditionFailsAtOnceInsteadOfWaiting) {
  // The misspelt field is reported although no frame has run and no shelf is live, so a typo isn't
  // taken for a value that is still absent.
  EXPECT_THAT(FailsWith("wait-until TestShelf.Cont == 5\nprint frame\n"), StartsWith("unknown field \"Cont\" (d"));
  // With a timeout of 1000 s, a wait that kept retrying would run for 60000 frames.
  auto run = Run("wait-until TestShelf.Cont == 5 1000\n");
  EXPECT_EQ(run.out.find("timed out"), std::string::npos);
}

TEST_F(Runner, StoreCommandsWriteTypedValuesAndSaveOnlyWhenAsked) {
  // pref reads the current value and pref-saved the last saved one. Coins is missing from the save
  // until pref-save, and setting it to 6 afterwards leaves the saved 5 alone.
  Passes(
      "pref-set Coins int 5\npref-set Volume float 0.5\npref-set Name string \"Ada L\"\n"
      "expect pref Coins == 5\nexpect pref Volume == 0.5\nexpect pref Name == \"Ada L\"\n"
      "expect pref-saved Coins == missing\npref-save\nexpect pref-saved Coins == 5\n"
      "pref-set Coins int 6\nexpect pref Coins == 6\nexpect pref-saved Coins == 5\n");
}

TEST_F(Runner, CallRunsAnOperationBetweenFrames) {
  // The frame count is still 2 after the call, so running an operation advances no frame.
  Passes(
      "frames 2\ncall TestShelf.Note \"hello there\"\nexpect log contains \"lo th\"\nexpect log-count \"hello there\" "
      "== 1\nexpect frame == 2\n");
  Passes("frames 1\ncall DriverProbe.Increment\nexpect DriverProbe.Count == 1\n");
}

TEST_F(Runner, CallFailuresNameWhatIsWrong) {
  EXPECT_THAT(FailsWith("frames 1\ncall Nobody.Go\n"), StartsWith("unknown class \"Nobody\""));
  EXPECT_EQ(FailsWith("frames 1\ncall TestShelf.Nte x\n"),
            "unknown operation \"Nte\" of TestShelf (did you mean Note?)\n");
  EXPECT_EQ(FailsWith("frames 1\ncall TestShelf.Note\n"), "TestShelf.Note: takes 1 argument(s), got 0\n");
  EXPECT_THAT(FailsWith("frames 1\ncall Camera.Missing\n"), StartsWith("unknown operation \"Missing"));
  // The operation and its argument count are right here; only the object is lacking, since no
  // frame has run.
  EXPECT_EQ(FailsWith("call TestShelf.Note x\n"), "no live TestShelf\n");
}

TEST_F(Runner, SetConvertsTheLiteralToTheFieldsType) {
  // Each set starts from a different value, so the expect after it can't pass on the default. An
  // enum takes its name or its number, a colour of three parts gets alpha 1, and the hex alpha 80
  // is 128/255, or 0.502. Caption is given an object's path and ends up holding that object's
  // Text.
  Passes(
      "frames 1\n"
      "set TestShelf.Count 9\nexpect TestShelf.Count == 9\n"
      "set TestShelf.Ratio 0.75\nexpect TestShelf.Ratio == 0.75\n"
      "set TestShelf.Open false\nexpect TestShelf.Open == false\n"
      "set TestShelf.Title \"a b\"\nexpect TestShelf.Title == \"a b\"\n"
      "set TestShelf.Mood Busy\nexpect TestShelf.Mood == Busy\n"
      "set TestShelf.Mood 0\nexpect TestShelf.Mood == Calm\n"
      "set TestShelf.Tint 0,1,0\nexpect TestShelf.Tint == 0.000,1.000,0.000,1.000\n"
      "set TestShelf.Tint \"#ff000080\"\nexpect TestShelf.Tint == 1.000,0.000,0.000,0.502\n"
      "set TestShelf.Spot 4,5,6\nexpect TestShelf.Spot.z == 6\n"
      "set TestShelf.Panel none\nexpect TestShelf.Panel == absent\n"
      "set TestShelf.Panel Canvas/Bar\nexpect TestShelf.Panel.fillAmount == 0.5\n"
      "set TestShelf.Caption Canvas/Panel/Caption\nexpect TestShelf.Caption.text == Hello\n"
      "set TestShelf.Paint Blue\nexpect TestShelf.Paint.color == 0,0,1,1\n"
      "set TestShelf.Books[1].Title Third\nexpect TestShelf.Books[1].Title == Third\n"
      "set TestShelf.Caption.text Bye\nexpect TestShelf.Caption.text == Bye\n");
}

TEST_F(Runner, SetTakesAnExpressionInParentheses) {
  // Parentheses pass on the value of an expression instead of converting literal text. This is the
  // only way to set a list, as the Books case in the next test shows.
  Passes(
      "pref-set Wanted int 42\nframes 1\n"
      "set TestShelf.Count (pref Wanted)\nexpect TestShelf.Count == 42\n"
      "set TestShelf.Panel (TestShelf.Items[0])\nexpect TestShelf.Panel.name == Item0\n"
      "set TestShelf.Caption (TestShelf.Caption)\nexpect TestShelf.Caption.text == Hello\n"
      "set TestShelf.Items (TestShelf.Items)\nexpect TestShelf.Items.count == 2\n");
}

TEST_F(Runner, SetFailuresNameWhatIsWrong) {
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Count many\n"),
            "cannot set TestShelf.Count (int): expected a whole number, got 'many'\n");
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Tint red\n"),
            "cannot set TestShelf.Tint (colour): expected a colour like 1,0.8,0,1 or #ffcc00\n");
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Panel Canvas/Nowhere\n"),
            "cannot set TestShelf.Panel (scene object): no scene object at path \"Canvas/Nowhere\"\n");
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Caption Canvas/Bar\n"),
            "cannot set TestShelf.Caption (Text): object Canvas/Bar has no Text\n");
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Books 3\n"),
            "cannot set TestShelf.Books (list of TestBook): a list is set from an expression in parentheses\n");
  EXPECT_THAT(FailsWith("frames 1\nset TestShelf.Cont 3\n"), StartsWith("unknown field \"Cont\""));
  EXPECT_EQ(FailsWith("set Camera.fieldOfView 3\n"), "no live Camera\n");
  // Missing is a reference the scene leaves absent, so there is no owner to write to. Panel in the
  // next case is present, but it is a scene object: its name can be read in an expression and not
  // set.
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Missing.name x\n"), "the owner of .name is absent\n");
  EXPECT_EQ(FailsWith("frames 1\nset TestShelf.Panel.name x\n"), ".name does not belong to a component or record\n");
}

TEST_F(Runner, ErrorsFromTheGameFailTheLine) {
  auto run = Run("frames 1\nload-scene Nowhere\n");
  EXPECT_EQ(run.exit, 1);
  EXPECT_THAT(run.out, StartsWith("FAIL line 2: load-scene Nowhere: "));
  EXPECT_THAT(run.out, HasSubstr("Nowhere.json: cannot be opened"));
}

// A scene name that leads to a device, a FIFO or a huge file fails its line at once, with
// the file and the reason, instead of filling memory or hanging the game.
TEST_F(Runner, ASceneThatIsNoSmallRegularFileFailsItsLine) {
  auto scenes = root_ / "assets" / "scenes";
  std::filesystem::create_symlink("/dev/zero", scenes / "Zero.json");
  // Opening a FIFO for reading normally blocks until a writer appears, so a loader that didn't
  // check the file type first would hang the test here.
  ASSERT_EQ(::mkfifo((scenes / "Pipe.json").c_str(), 0600), 0);
  std::ofstream(scenes / "Huge.json").close();
  // 100 << 20 is 104857600 bytes, well over the limit of 8388608 named in the expected message.
  // The file has to exist before it can be resized, hence the empty stream above.
  std::filesystem::resize_file(scenes / "Huge.json", size_t{100} << 20);  // sparse: nothing written
  for (auto [scene, problem] :
       {std::pair{"Zero", "Zero.json: is not a regular file"}, std::pair{"Pipe", "Pipe.json: is not a regular file"},
        std::pair{"Huge", "Huge.json: is larger than 8388608 bytes"}}) {
    auto run = Run(std::string("frames 1\nload-scene ") + scene + "\n");
    EXPECT_EQ(run.exit, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr(problem));
  }
}

TEST_F(Runner, TheLogIsOnlyThisRunsLog) {
  // Both restart and crash begin a new log. The "frames 1" after restart is needed to have a live
  // shelf to call; log-count needs none, so nothing runs after crash.
  Passes(
      "frames 1\ncall TestShelf.Note once\ncall TestShelf.Note once\nexpect log-count once == 2\n"
      "restart\nframes 1\nexpect log-count once == 0\ncall TestShelf.Note again\n"
      "crash\nexpect log-count again == 0\n");
}

TEST_F(Runner, TheGameThatCannotStartFailsBeforeTheFirstLine) {
  WriteMaterials("{ not json");
  auto run = Run("frames 1\n");
  EXPECT_EQ(run.exit, 1);
  // This message has no line number, so FailsWith could not find it. Searching backwards from
  // position 0 matches only at the very start, which proves that nothing was printed before it.
  EXPECT_EQ(run.out.rfind("FAIL: the game did not start: ", 0), 0u) << run.out;
}

}  // namespace
}  // namespace hf::test
