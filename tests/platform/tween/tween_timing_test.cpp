// When tweens move and when they land: exactly at their duration, counted in
// frames of their own clock, and never before.
#include <functional>
#include <ostream>

#include "platform/core/reflection.h"
#include "tween_fixture.h"

namespace hf::test {
namespace {

// One tween and where it must land. The frame count has to match the duration passed in start,
// since the tests step by frames alone.
struct TimingCase {
  const char* name;
  float seconds;
  int frames;  // at 60 frames a second
  std::function<Tween(TweenSystem&, SceneObject&, Image&)> start;
  std::function<glm::vec4(SceneObject&, Image&)> read;
  // The whole value, including parts the tween must leave alone: MoveLocalX changes only x, so y =
  // 3 and z = 5 come from SetUp.
  glm::vec4 end;
  friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
};

glm::vec4 Position(SceneObject& o, Image&) { return AsVec4(o.transform().localPosition); }
glm::vec4 Scale(SceneObject& o, Image&) { return AsVec4(o.transform().localScale); }
glm::vec4 Tint(SceneObject&, Image& i) { return AsVec4(i.color); }

// clang-format off
const TimingCase kTimings[] = {
    {"MoveLocalX", 1, 60, [](auto& t, auto& o, auto&) { return t.MoveLocalX(&o, 0.7f, 1); }, Position, {0.7f, 3, 5, 0}},
    {"MoveLocalY", 0.8f, 48, [](auto& t, auto& o, auto&) { return t.MoveLocalY(&o, 200, 0.8f); }, Position,
     {0.1f, 200, 5, 0}},
    {"MoveLocal", 0.1f, 6, [](auto& t, auto& o, auto&) { return t.MoveLocal(&o, {-4000, 2000, 1}, 0.1f); }, Position,
     {-4000, 2000, 1, 0}},
    {"ScaleTo", 0.5f, 30, [](auto& t, auto& o, auto&) { return t.ScaleTo(&o, {1, 1, 1}, 0.5f); }, Scale,
     {1, 1, 1, 0}},
    {"FadeTo", 1, 60, [](auto& t, auto&, auto& i) { return t.FadeTo(&i, 0, 1); }, Tint, {0.9f, 0.8f, 0.7f, 0}},
    {"ColorTo", 0.3f, 18, [](auto& t, auto&, auto& i) { return t.ColorTo(&i, {0.2f, 0.4f, 0.6f, 0.3f}, 0.3f); }, Tint,
     {0.2f, 0.4f, 0.6f, 0.3f}},
};
// clang-format on

class TweenTiming : public TweenFixture, public testing::WithParamInterface<TimingCase> {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    // The ends in kTimings rely on these values for the untouched parts, and each start differs
    // from its end so that landing too early can be seen.
    position() = {0.1f, 3, 5};
    scale() = {0.3f, 0.3f, 0.3f};
    image->color = {0.9f, 0.8f, 0.7f, 1};
  }
};

TEST_P(TweenTiming, LandsExactlyOnItsEndAtItsDurationAndNotBefore) {
  const TimingCase& c = GetParam();
  Tween tween = c.start(tweens(), *target, *image);
  Frames(c.frames - 1);
  // Exact inequality one frame before the end shows that the tween does not land early, even by
  // rounding.
  EXPECT_NE(c.read(*target, *image), c.end);
  EXPECT_TRUE(tween.IsActive());
  Frames(1);
  EXPECT_EQ(c.read(*target, *image), c.end);
  // The handle turns inactive in the same frame that shows the end value.
  EXPECT_FALSE(tween.IsActive());
}

TEST_P(TweenTiming, AtHalfTimeScaleTakesTwiceTheFrames) {
  const TimingCase& c = GetParam();
  engine().clock().SetTimeScale(0.5f);
  c.start(tweens(), *target, *image);
  // At half speed each frame adds half as much time, so a 60 frame tween needs 120, and 119 must
  // fall short.
  Frames(2 * c.frames - 1);
  EXPECT_NE(c.read(*target, *image), c.end);
  Frames(1);
  EXPECT_EQ(c.read(*target, *image), c.end);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenTiming, testing::ValuesIn(kTimings),
                         [](const auto& p) { return std::string(p.param.name); });

// Made during a frame's updates, a tween first moves on the next frame, as a delayed call counts its delay.
class StartsTweenOnFirstUpdate : public Component {
  HF_COMPONENT(StartsTweenOnFirstUpdate)
 public:
  void Update() override {
    if (started_) return;
    // Without the flag each update would start another one second move from wherever the target is
    // then.
    started_ = true;
    engine().Get<TweenSystem>().MoveLocalX(&gameObject(), 10, 1);
  }

 private:
  bool started_ = false;
};
HF_DEFINE_COMPONENT(StartsTweenOnFirstUpdate)
void StartsTweenOnFirstUpdate::Reflect(TypeBuilder<StartsTweenOnFirstUpdate>&) {}

TEST_F(TweenFixture, ATweenMadeDuringAFrameCountsFromTheNextFrame) {
  target->AddComponent<StartsTweenOnFirstUpdate>();
  // The component's update makes the tween during this frame, so the tween's own 60 frames are
  // frames 2 to 61.
  Frames(1);
  EXPECT_EQ(position().x, 0) << "no progress in the frame it was made";
  Frames(59);
  EXPECT_LT(position().x, 10);
  Frames(1);
  EXPECT_EQ(position().x, 10);
}

// Pairs a choice of clock with a time scale; moves says whether a one second tween should have
// landed after 60 frames.
struct ClockCase {
  const char* name;
  bool unscaled;
  float timeScale;
  bool moves;
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

const ClockCase kClocks[] = {
    {"GameTimeWaitsWhilePaused", false, 0, false},
    {"UnscaledTimeRunsWhilePaused", true, 0, true},
    {"GameTimeRuns", false, 1, true},
};

// Needs nothing beyond the shared fixture; the parameter alone sets the clock.
class TweenClock : public TweenFixture, public testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClock, FollowsItsClock) {
  engine().clock().SetTimeScale(GetParam().timeScale);
  tweens().MoveLocalX(target, 6, 1).SetUnscaledTime(GetParam().unscaled);
  Frames(60);
  // Exactly 6 or exactly 0: a tween whose clock stands still must not creep at all.
  EXPECT_EQ(position().x, GetParam().moves ? 6 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenClock, testing::ValuesIn(kClocks),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenFixture, TimeScaleChangesMidwayAreFollowedExactly) {
  tweens().MoveLocalX(target, 6, 1);
  Frames(30);
  engine().clock().SetTimeScale(0);
  // Frames at time scale 0 add nothing, so the tween stays at 30 of its 60 frames however long the
  // pause lasts.
  Frames(100);
  EXPECT_GT(position().x, 0);
  EXPECT_LT(position().x, 6);
  engine().clock().SetTimeScale(1);
  // Together with the 30 before the pause this makes 59 frames of progress; the next one lands it,
  // with none lost or gained by the pause.
  Frames(29);
  EXPECT_LT(position().x, 6);
  Frames(1);
  EXPECT_EQ(position().x, 6);
}

}  // namespace
}  // namespace hf::test
