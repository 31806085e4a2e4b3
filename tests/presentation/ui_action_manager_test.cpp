/*
 * Plays the UI element actions frame by frame, at 60 frames a second, and checks scales,
 * positions, colours and image visibility at exact frames. The fixture loads an inactive element,
 * so an action begins only when a test calls Activate, and Deactivate shows what is stopped, reset
 * or left running. Tweens on the element's transform end with the deactivation, while those on
 * images and some delayed calls go on. SCALEONE, the blinks and the logo's delay follow game time;
 * the endless shakes and punches also run while it is stopped.
 */
#include "presentation/ui_action_manager.h"

#include <ostream>
#include <string>

#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// An inactive element (authored scale 0.3) under a parent, with an image, and
// two images for SCALEONE to fade.
class UIActionFixture : public EngineFixture {
 protected:
  // The extra fields are pasted right after the actionType value, so they must start with a comma
  // and end without one. FadeA's half-transparent red lets a test see whether a fade or a reset
  // touches the tint or only the alpha.
  void Load(const std::string& actionType, const std::string& extraFields = "") {
    // clang-format off
    Scene(R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Element", "active": false, "scale": 0.3, "position": [40, 50, 0],
       "components": [{"type": "Image"}, {"type": "UIActionManager", "fields": {
         "actionType": ")" + actionType + "\"" + extraFields + R"(,
         "ImagesToFade": ["Canvas/FadeA", "Canvas/FadeB"]}}]},
      {"name": "FadeA", "components": [{"type": "Image", "fields": {"color": [1, 0, 0, 0.5]}}]},
      {"name": "FadeB", "components": [{"type": "Image"}]}]}]})");
    // clang-format on
    element = world().FindByPath("Canvas/Element");
    manager = element->GetComponent<UIActionManager>();
    image = element->GetComponent<Image>();
    fadeA = world().FindByPath("Canvas/FadeA")->GetComponent<Image>();
    fadeB = world().FindByPath("Canvas/FadeB")->GetComponent<Image>();
  }
  TweenSystem& tweens() { return engine().Get<TweenSystem>(); }
  // Returns a reference into the live transform, so a copy is needed to remember an earlier value.
  Vec3& scale() { return element->transform().localScale; }
  Vec3& position() { return element->transform().localPosition; }
  void Activate() { element->SetActive(true); }
  void Deactivate() { element->SetActive(false); }

  SceneObject* element = nullptr;
  UIActionManager* manager = nullptr;
  Image* image = nullptr;
  Image* fadeA = nullptr;
  Image* fadeB = nullptr;
};

// The colour a deactivation gives the listed images, whatever colour the scene gave them.
const Color kOpaqueWhite{1, 1, 1, 1};

// ---- SCALEONE ----------------------------------------------------------------------

TEST_F(UIActionFixture, ScaleOneGrowsFromTheAuthoredScaleFirstAndFromZeroAfterADeactivation) {
  Load("SCALEONE");
  Activate();
  Frames(15);
  // Growth takes 30 frames, so frame 15 is halfway: 0.3 plus the eased half of the remaining 0.7.
  // After a deactivation the start is 0 and the eased half stands alone.
  EXPECT_FLOAT_EQ(scale().x, 0.3f + 0.7f * Evaluate(kDefaultEase, 0.5f));
  Frames(15);
  EXPECT_EQ(scale(), Vec3(1));

  Deactivate();
  EXPECT_EQ(scale(), Vec3(0));
  Activate();
  Frames(15);
  EXPECT_FLOAT_EQ(scale().x, Evaluate(kDefaultEase, 0.5f));
  Frames(15);
  EXPECT_EQ(scale(), Vec3(1));
}

TEST_F(UIActionFixture, ScaleOneDeactivatedWhileGrowingStaysCollapsed) {
  Load("SCALEONE");
  Activate();
  Frames(10);
  // A third of the growth is done. If the tween outlived the deactivation, the next 60 frames
  // would bring the element back to full size.
  Deactivate();
  Frames(60);
  EXPECT_EQ(scale(), Vec3(0));
}

TEST_F(UIActionFixture, ScaleOneFadesTheListedImagesTwoSecondsLaterAndDeactivationRestoresThem) {
  Load("SCALEONE");
  Activate();
  // The fade is only due at frame 120, so the alpha is still the authored 0.5. It then takes 60
  // frames: some alpha is left at frame 179 and none at 180, with FadeA's red untouched.
  Frames(120);
  EXPECT_EQ(fadeA->color.a, 0.5f);
  Frames(59);
  EXPECT_GT(fadeA->color.a, 0);
  EXPECT_GT(fadeB->color.a, 0);
  Frames(1);
  EXPECT_EQ(fadeA->color, (Color{1, 0, 0, 0}));
  EXPECT_EQ(fadeB->color, (Color{1, 1, 1, 0}));

  Deactivate();
  EXPECT_EQ(fadeA->color, kOpaqueWhite) << "the tint is replaced too";
  EXPECT_EQ(fadeB->color, kOpaqueWhite);
}

TEST_F(UIActionFixture, DeactivationLeavesImageFadesAndPendingFadesRunning) {
  Load("SCALEONE");
  Activate();
  Frames(130);  // the fade started at 2 s
  Deactivate();
  EXPECT_EQ(fadeB->color, kOpaqueWhite);
  // The reset to white lasts one frame: the running fade writes its own alpha again on the next.
  Frames(1);
  EXPECT_LT(fadeB->color.a, 1) << "the fade is another target's animation";

  // Frame 131, so the second fade is due at frame 251. The 119 frames below stop at 250, when the
  // first fade has long ended. The images are made opaque again there, so that only the second
  // fade, which ends at frame 311, can bring the alpha back to 0.
  Activate();
  Deactivate();  // the second activation's "FadeImages" is still pending
  Frames(119);
  EXPECT_EQ(fadeB->color, (Color{1, 1, 1, 0}));
  fadeB->color = kOpaqueWhite;
  Frames(61);
  EXPECT_EQ(fadeB->color.a, 0);
}

TEST_F(UIActionFixture, ScaleOneWaitsWhileGameTimeIsStopped) {
  Load("SCALEONE");
  engine().clock().SetTimeScale(0);
  Activate();
  Frames(100);
  // The growth has not begun after 100 frames at time scale 0, and then needs its full 30 frames.
  EXPECT_EQ(scale(), Vec3(0.3f));
  engine().clock().SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(scale(), Vec3(1));
}

// ---- Blinking ----------------------------------------------------------------------

struct BlinkCase {
  const char* actionType;
  int period;  // frames between toggles
  friend void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.actionType; }
};

class Blinking : public UIActionFixture, public testing::WithParamInterface<BlinkCase> {};

// With a period of 12 the image is on up to frame 11, off at 12, on at 24 and off at 36. The first
// toggle comes a whole period after activation, not at once.
TEST_P(Blinking, TogglesTheImageEveryPeriod) {
  Load(GetParam().actionType);
  const int period = GetParam().period;
  Activate();
  Frames(period - 1);
  EXPECT_TRUE(image->enabled());
  Frames(1);
  EXPECT_FALSE(image->enabled());
  Frames(period);
  EXPECT_TRUE(image->enabled());
  Frames(period);
  EXPECT_FALSE(image->enabled());
}

TEST_P(Blinking, DeactivatedWhileOffStaysOffUntilTheFirstToggleAfterReactivation) {
  Load(GetParam().actionType);
  const int period = GetParam().period;
  Activate();
  Frames(period);
  ASSERT_FALSE(image->enabled());
  Deactivate();
  EXPECT_FALSE(manager->IsInvoking("BlinkEye"));
  // An odd number of periods on purpose: five more toggles would leave the image on, so a repeat
  // that was not cancelled would show.
  Frames(5 * period);
  EXPECT_FALSE(image->enabled());

  // Activation does not switch the image back on. It starts a new period, and the toggle at its
  // end does.
  Activate();
  Frames(period - 1);
  EXPECT_FALSE(image->enabled());
  Frames(1);
  EXPECT_TRUE(image->enabled());
}

TEST_P(Blinking, WaitsWhileGameTimeIsStopped) {
  Load(GetParam().actionType);
  engine().clock().SetTimeScale(0);
  Activate();
  Frames(10 * GetParam().period);
  EXPECT_TRUE(image->enabled());
}

// 12 frames are 0.2 s and 30 frames 0.5 s.
INSTANTIATE_TEST_SUITE_P(Speeds, Blinking,
                         testing::Values(BlinkCase{"BLINKEYEFAST", 12}, BlinkCase{"BLINKEYESLOW", 30}),
                         [](const auto& p) { return std::string(p.param.actionType); });

TEST_F(EngineFixture, BlinkEyeWithoutAnImageDoesNothing) {
  Scene(R"({"objects": [{"name": "Bare", "components": [
      {"type": "UIActionManager", "fields": {"actionType": "BLINKEYEFAST"}}]}]})");
  // Long enough for two toggles, at frames 12 and 24, which must pass without an image and without
  // a log line.
  Frames(30);
  EXPECT_EQ(world().FindByPath("Bare")->GetComponent<Image>(), nullptr);
  EXPECT_TRUE(engine().log().Lines().empty());
}

// ---- PUNCHLOGO ---------------------------------------------------------------------

TEST_F(UIActionFixture, PunchLogoHidesTheImageThenShowsItWithAScalePunchAfterOneSecond) {
  Load("PUNCHLOGO");
  Activate();
  // No frame has run yet, so the activation itself hides the image.
  EXPECT_FALSE(image->enabled());
  Frames(59);
  EXPECT_FALSE(image->enabled());
  Frames(1);
  EXPECT_TRUE(image->enabled());
  // The image appears at frame 60 with the scale still as authored. The punch peaks three frames
  // later at 0.3 + 20 = 20.3, and after 12 frames in all the scale is back at exactly 0.3.
  EXPECT_EQ(scale(), Vec3(0.3f));
  Frames(3);  // the punch's single peak
  EXPECT_NEAR(scale().x, 20.3f, 1e-3f);
  Frames(9);
  EXPECT_EQ(scale(), Vec3(0.3f));
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_F(UIActionFixture, PunchLogoStillShowsTheImageWhenDeactivatedBeforeTheCall) {
  Load("PUNCHLOGO");
  Activate();
  Frames(30);
  // Unlike the blink's repeat, the delayed call is not cancelled: the image appears at frame 60
  // although the element is inactive by then.
  Deactivate();
  Frames(30);
  EXPECT_TRUE(image->enabled());
}

// ---- Shakes and punches ------------------------------------------------------------

struct EndlessCase {
  const char* actionType;
  // More JSON fields for Load, with their leading comma, or empty for the defaults.
  const char* fields;
  int framesPerCycle;
  // Picks the property that Moved() watches: the scale when true, else the position.
  bool onScale;
  friend void PrintTo(const EndlessCase& c, std::ostream* os) { *os << c.actionType << c.fields; }
};

class EndlessMotion : public UIActionFixture, public testing::WithParamInterface<EndlessCase> {
 protected:
  void SetUp() override {
    UIActionFixture::SetUp();
    Load(GetParam().actionType, GetParam().fields);
  }
  Vec3 Moved() { return GetParam().onScale ? scale() : position(); }
  // Runs one cycle; true when the property left `start` on the way.
  bool RunCycle(const Vec3& start) {
    bool moved = false;
    // The last frame of the cycle is left out of the check, because it lands on the start again.
    // For 120 frames the loop looks at 1 to 119.
    for (int f = 1; f < GetParam().framesPerCycle; ++f) {
      Frames(1);
      moved = moved || Moved() != start;
    }
    Frames(1);
    return moved;
  }
};

TEST_P(EndlessMotion, RunsWhileTheGameIsPausedAndEveryCycleEndsOnTheStart) {
  // Game time stands still, so these motions have to run on real time. The comparison with the
  // start is exact in each cycle, so an error that builds up from one cycle to the next fails.
  engine().clock().SetTimeScale(0);
  const Vec3 start = Moved();
  Activate();
  for (int cycle = 1; cycle <= 3; ++cycle) {
    EXPECT_TRUE(RunCycle(start)) << "cycle " << cycle;
    EXPECT_EQ(Moved(), start) << "end of cycle " << cycle;
  }
}

TEST_P(EndlessMotion, DeactivationLeavesTheElementWhereTheMotionLeftIt) {
  Activate();
  // Stops well inside a cycle, for example at frame 40 of 120. The position or scale reached there
  // stays: it is neither reset nor carried to the end of the cycle.
  Frames(GetParam().framesPerCycle / 3);
  Deactivate();
  const Vec3 left = Moved();
  Frames(3 * GetParam().framesPerCycle);
  EXPECT_EQ(Moved(), left);
  EXPECT_EQ(tweens().LiveCount(), 0u);

  Activate();
  EXPECT_EQ(tweens().LiveCount(), 1u) << "starts again on the next activation";
}

// The duration sets the cycle: 1 s gives 60 frames and 0.5 s gives 30. Action types repeat in the
// list, so the index is added to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(Kinds, EndlessMotion,
                         testing::Values(EndlessCase{"SHAKESCALE", "", 120, true},
                                         EndlessCase{"SHAKESCALE", R"(, "Duration": 1, "Strength": 0.2)", 60, true},
                                         EndlessCase{"SHAKEPOSITION", "", 120, false},
                                         EndlessCase{"PUNCH", "", 48, false},
                                         EndlessCase{"PUNCH", R"(, "PDuration": 0.5, "PVibrato": 3)", 30, false}),
                         [](const auto& p) { return std::string(p.param.actionType) + std::to_string(p.index); });

TEST_F(UIActionFixture, PunchSwingsSidewaysOnly) {
  Load("PUNCH");
  Activate();
  float widest = 0;
  for (int f = 0; f < 48; ++f) {
    Frames(1);
    // Measured from the authored x of 40, to the right only. One cycle of 48 frames must reach
    // about 10 units, with y and z exactly as authored.
    widest = std::max(widest, position().x - 40);
    EXPECT_EQ(position().y, 50);
    EXPECT_EQ(position().z, 0);
  }
  EXPECT_NEAR(widest, 10, 0.5f);
}

// ---- DONOTHING and the parent pulse ------------------------------------------------

TEST_F(UIActionFixture, DoNothingStartsNothingAndDeactivationKillsOnlyTheTransformsTweens) {
  Load("DONOTHING");
  Activate();
  Frames(30);
  EXPECT_EQ(tweens().LiveCount(), 0u);
  EXPECT_EQ(scale(), Vec3(0.3f));
  EXPECT_TRUE(image->enabled());

  // DONOTHING starts no tween itself, so the test adds one on the element and one on its image.
  // Deactivation at frame 10 ends the move; the fade goes on and finishes at frame 60.
  tweens().MoveLocalX(element, 500, 1);
  tweens().FadeTo(image, 0, 1);
  Frames(10);
  Deactivate();
  const float left = position().x;
  Frames(50);
  EXPECT_EQ(position().x, left);
  EXPECT_EQ(image->color.a, 0) << "the image's fade is not the transform's";
}

TEST_F(UIActionFixture, DoScalePulsesTheParentAndResetsItAfterAFifthOfASecond) {
  Load("DONOTHING");
  Activate();
  SceneObject* parent = element->Parent();
  // The operation is called by name and acts on the parent, not on the element. The parent is at
  // 1.01 after 6 frames, stays there through frame 11 and is back at 1 on frame 12, which is 0.2
  // s.
  ASSERT_TRUE(manager->CallOperation("DoScale"));
  Frames(6);
  EXPECT_EQ(parent->transform().localScale, Vec3(1.01f));
  Frames(5);
  EXPECT_EQ(parent->transform().localScale, Vec3(1.01f));
  Frames(1);
  EXPECT_EQ(parent->transform().localScale, Vec3(1));
}

TEST_F(EngineFixture, DoScaleWithoutAParentDoesNothing) {
  Scene(R"({"objects": [{"name": "Root", "components": [{"type": "UIActionManager"}]}]})");
  auto* manager = world().FindByPath("Root")->GetComponent<UIActionManager>();
  // The call still counts as found and returns true. With no parent to pulse, the object's own
  // scale must stay as it is.
  ASSERT_TRUE(manager->CallOperation("DoScale"));
  Frames(20);
  EXPECT_EQ(world().FindByPath("Root")->transform().localScale, Vec3(1));
}

TEST_F(UIActionFixture, SetDefaultColorWithNoImagesStillCollapsesTheElement) {
  Scene(R"({"objects": [{"name": "Lonely", "components": [{"type": "UIActionManager"}]}]})");
  auto* lonely = world().FindByPath("Lonely");
  // The image list is empty, yet the element's scale still goes to 0. FadeImages on the same empty
  // list must start no tween.
  ASSERT_TRUE(lonely->GetComponent<UIActionManager>()->CallOperation("SetDefaultColor"));
  EXPECT_EQ(lonely->transform().localScale, Vec3(0));
  ASSERT_TRUE(lonely->GetComponent<UIActionManager>()->CallOperation("FadeImages"));
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

}  // namespace
}  // namespace hf::test
