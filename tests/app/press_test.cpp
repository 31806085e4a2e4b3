// press: which button a click reaches, and why a press is refused.
#include <gtest/gtest.h>

#include "app/driver_test_support.h"

namespace hf::test {
namespace {

// Buttons 200x100 on a full-screen canvas; Probe holds the DriverProbe they call.
constexpr const char* kPressScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Plain", "position": [-700, 400], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Plain"}]}]},
    {"name": "Group", "active": false, "children": [
      {"name": "Inner", "children": [
        {"name": "Hidden", "rect": {"size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Hidden"}]}]}]}]},
    {"name": "Asleep", "active": false, "position": [-400, 400], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Asleep"}]}]},
    {"name": "Off", "position": [-100, 400], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "enabled": false, "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Off"}]}]},
    {"name": "Locked", "position": [200, 400], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "fields": {"interactable": false}, "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Locked"}]}]},
    {"name": "Below", "position": [0, -1000], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Below"}]}]},
    {"name": "Edge", "position": [1000, 0], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Edge"}]}]},
    {"name": "Bare", "position": [500, 400], "rect": {"size": [200, 100]},
     "components": [{"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Bare"}]}]},
    {"name": "Under", "position": [-700, 0], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Under"}]}],
     "children": [{"name": "Words", "components": [{"type": "Text", "fields": {"text": "texts never catch clicks"}}]}]},
    {"name": "Pair1", "active": false, "position": [700, -300], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Pair"}]}]},
    {"name": "Pair2", "position": [700, 400], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Pair"}]}]},
    {"name": "Duo1", "active": false, "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Duo"}]}]},
    {"name": "Duo2", "position": [-700, 100], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Duo"}]}]},
    {"name": "EdgeCovered", "position": [1000, -200], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "EdgeCovered"}]}]},
    {"name": "EdgeCover", "position": [930, -200], "rect": {"size": [60, 100]}, "components": [{"type": "Image"}]},
    {"name": "Sheet", "position": [-700, 0], "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
    {"name": "Twin1", "position": [-300, -300], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Twin"}]}]},
    {"name": "Twin2", "position": [300, -300], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [
       {"handler": "DriverProbe.SetLabel", "arg": "Twin"}, {"handler": "DriverProbe.Increment"}]}]},
    {"name": "Label", "position": [0, 200], "rect": {"size": [600, 100]}, "components": [{"type": "Text"}]}]},
  {"name": "Outside", "components": [{"type": "Button", "onClick": [{"handler": "DriverProbe.SetLabel", "arg": "Outside"}]}]},
  {"name": "Probe", "components": [{"type": "DriverProbe", "fields": {"Label": "Canvas/Label"}}]}
]})";

// Each test runs presses on the scene above. Positions there count from the canvas centre, so on
// the 1920x1080 canvas a position (x, y) lands at screen point (960 + x, 540 + y).
class Press : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    WriteScene("Loading", kPressScene);
  }
  std::string Failure(const std::string& press) {
    auto run = Run(press + "\n");
    EXPECT_EQ(run.exit, 1) << press << "\n" << run.out;
    std::string prefix = "FAIL line 1: " + press + ": ";
    auto at = run.out.find(prefix);
    return at == std::string::npos ? run.out : run.out.substr(at + prefix.size());
  }
};

struct Refusal {
  const char* press;
  const char* message;
};

// The coordinates follow from the scene. Below, at (0,-1000) and 200x100 in size, has its centre
// at (960,-460), hence the rect (860,-510)-(1060,-410). Under, at (-700,0), is clicked at
// (260,540), where Sheet is drawn later and lies on top; its own child Text does not count as a
// cover. For Hidden the message names Group, the inactive ancestor two levels up, not the button
// or its parent.
TEST_F(Press, EachRefusalSaysWhatDoesNotHold) {
  const Refusal cases[] = {
      {"press DriverProbe.SetLabel Hidden",
       "button Canvas/Group/Inner/Hidden is not active in the hierarchy (Canvas/Group is inactive)\n"},
      {"press DriverProbe.SetLabel Asleep",
       "button Canvas/Asleep is not active in the hierarchy (Canvas/Asleep is inactive)\n"},
      {"press DriverProbe.SetLabel Off", "button Canvas/Off has its Button component disabled\n"},
      {"press DriverProbe.SetLabel Locked", "button Canvas/Locked is not interactable\n"},
      {"press DriverProbe.SetLabel Below",
       "button Canvas/Below is off screen: its rect (860,-510)-(1060,-410) does not overlap the 1920x1080 canvas\n"},
      {"press DriverProbe.SetLabel Outside", "button Outside is not under a canvas\n"},
      {"press DriverProbe.SetLabel Bare",
       "button Canvas/Bare catches no click at the centre of its visible part (1460,940) (no raycast target there)\n"},
      {"press DriverProbe.SetLabel Under", "button Canvas/Under is covered by Canvas/Sheet at (260,540)\n"},
      {"press Nobody.Click", "unknown class \"Nobody\""},
      {"press DriverProbe.SetLabl", "unknown handler \"DriverProbe.SetLabl\" (did you mean SetLabel"},
      {"press DriverProbe.SetLabel Green", "no button bound to DriverProbe.SetLabel \"Green\" (bound with \"Plain\", "},
      {"press DriverProbe.Save", "no button bound to DriverProbe.Save in the loaded scenes\n"},
  };
  for (auto& c : cases) {
    auto got = Failure(c.press);
    // Cuts the output to the length of the expected text. Entries ending in a newline therefore
    // match the whole line, while the others fix only its beginning and leave the list of
    // suggestions open.
    EXPECT_EQ(got.substr(0, std::string(c.message).size()), c.message) << c.press;
  }
}

// The twins lie 600 apart and do not overlap, so both could be pressed. A count of 1 can come only
// from Twin2, because Twin1 just sets the label.
TEST_F(Press, TheTopmostOfSeveralPressableButtonsIsPressed) {
  // Only Twin2, drawn after Twin1, also increments.
  auto run = Run("press DriverProbe.SetLabel Twin\nexpect DriverProbe.Count == 1\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

// Increment is the second handler of Twin2, behind a SetLabel, so the search has to look past a
// button's first binding.
TEST_F(Press, WithoutAnArgumentAnyBindingOfTheHandlerMatches) {
  auto run = Run("press DriverProbe.Increment\nexpect DriverProbe.Count == 1\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

// Pair1 comes first in the scene but is inactive. Stopping at the first match would refuse the
// press; the label reads "Pair" only if the search goes on to Pair2.
TEST_F(Press, APressableButtonWinsOverRefusedOnesBoundAlike) {
  auto run = Run("press DriverProbe.SetLabel Pair\nexpect DriverProbe.Label.text == Pair\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

// Duo2, at (-700,100), is clicked at (260,640). Sheet is 300x300 around (260,540) and reaches up
// to y 690, so it covers that point.
TEST_F(Press, WhenNoneCanBePressedTheRefusalOfTheOneThatGotFurthestIsGiven) {
  // Duo1 is inactive, Duo2 only covered: the covering is what the tester needs to hear.
  EXPECT_EQ(Failure("press DriverProbe.SetLabel Duo"), "button Canvas/Duo2 is covered by Canvas/Sheet at (260,640)\n");
}

// Edge spans x 1860 to 2060, so its own centre, 1960, is off the canvas. The visible part ends at
// 1920 and has its centre at 1890, where the click lands. EdgeCover spans exactly 1860 to 1920 in
// front of EdgeCovered, so the second press is refused at (1890,340).
TEST_F(Press, APartlyVisibleButtonIsClickedOnItsVisiblePart) {
  auto run = Run("press DriverProbe.SetLabel Edge\nexpect DriverProbe.Label.text == Edge\n");
  EXPECT_EQ(run.exit, 0) << run.out;
  EXPECT_EQ(Failure("press DriverProbe.SetLabel EdgeCovered"),
            "button Canvas/EdgeCovered is covered by Canvas/EdgeCover at (1890,340)\n");
}

// Two frames plus the one that the press runs make 3. A handler that ran a frame late would leave
// the count at 0 on the last line.
TEST_F(Press, TheClickLandsInTheFramesInputStep) {
  // One frame runs: the handler has run by the next line, and no more frames passed.
  auto run = Run("frames 2\npress DriverProbe.Increment\nexpect frame == 3\nexpect DriverProbe.Count == 1\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

// pref-set runs no frame, so the press has to start the scene itself. The result 5 is the stored 4
// plus one click, which shows that the probe had taken its stored count before the click reached
// it.
TEST_F(Press, ThePressIsTheFirstFrameWhenNothingRanBefore) {
  auto run =
      Run("pref-set ProbeCount int 4\npress DriverProbe.Increment\nexpect frame == 1\nexpect DriverProbe.Count == 5\n");
  EXPECT_EQ(run.exit, 0) << run.out;
}

}  // namespace
}  // namespace hf::test
