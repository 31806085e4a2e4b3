// Shakes and punches as the tween system runs them: back on the start value
// at the end of every cycle.
#include <functional>
#include <ostream>

#include "tween_fixture.h"

namespace hf::test {
namespace {

struct CycleCase {
  const char* name;
  // The duration times 60 frames a second: 0.8 seconds is 48 frames.
  int framesPerCycle;
  std::function<Tween(TweenSystem&, SceneObject&)> start;
  // Returns a reference to the live value, so each read sees the current frame.
  std::function<Vec3&(SceneObject&)> property;
  friend void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }
};

Vec3& LocalPosition(SceneObject& o) { return o.transform().localPosition; }
Vec3& LocalScale(SceneObject& o) { return o.transform().localScale; }

const ShakeOptions kUiShake{.duration = 2, .strength = Vec3(5), .vibrato = 10, .randomness = 90, .fadeOut = true};

const CycleCase kCycles[] = {
    {"ShakeScale", 120, [](auto& t, auto& o) { return t.ShakeScale(&o, kUiShake); }, LocalScale},
    {"ShakePosition", 120, [](auto& t, auto& o) { return t.ShakePosition(&o, kUiShake); }, LocalPosition},
    {"ShortShake", 15,
     [](auto& t, auto& o) {
       return t.ShakePosition(&o, {.duration = 0.25f, .strength = {3, 1, 0}, .vibrato = 4});
     },
     LocalPosition},
    {"PunchPosition", 48,
     [](auto& t, auto& o) {
       return t.PunchPosition(&o, {.punch = {10, 0, 0}, .duration = 0.8f, .vibrato = 10});
     },
     LocalPosition},
    {"PunchScale", 12,
     [](auto& t, auto& o) { return t.PunchScale(&o, {.punch = Vec3(20), .duration = 0.2f, .vibrato = 1}); },
     LocalScale},
    {"InelasticPunch", 30,
     [](auto& t, auto& o) {
       return t.PunchPosition(&o, {.punch = {0, 4, 0}, .duration = 0.5f, .vibrato = 3, .elasticity = 0});
     },
     LocalPosition},
};

// Runs each shake and punch from a start value of its own and compares the property with that
// start, frame by frame and at the end of the cycle.
class CycleEnds : public TweenFixture, public testing::WithParamInterface<CycleCase> {
 protected:
  Vec3& Property() { return GetParam().property(*target); }
  void SetUp() override {
    // The base creates the target, so it has to run before the start values are set.
    TweenFixture::SetUp();
    // Away from zero, and for the scale away from one, so a tween that returned to a default
    // instead of its start value would be caught.
    position() = {30, -12, 0.5f};
    scale() = {0.8f, 0.8f, 0.8f};
  }
  // Runs one cycle; true when the property left its start value on the way.
  bool RunCycle(const Vec3& start) {
    bool moved = false;
    // Looks at all frames but the last. The final one runs after the loop, as the property is back
    // on its start by then.
    for (int f = 1; f < GetParam().framesPerCycle; ++f) {
      Frames(1);
      // Once true it stays true, so passing through the start value midway does no harm.
      moved = moved || Property() != start;
    }
    Frames(1);
    return moved;
  }
};

TEST_P(CycleEnds, EndlessCyclesEachEndOnTheStartValueOnUnscaledTimeWhilePaused) {
  engine().clock().SetTimeScale(0);
  // A copy, not a reference: Property() refers to the vector being animated, which would always
  // equal itself.
  const Vec3 start = Property();
  // Unscaled time goes on at time scale 0, where game time stands still.
  GetParam().start(tweens(), *target).SetLoops(kLoopForever).SetUnscaledTime();
  for (int cycle = 1; cycle <= 3; ++cycle) {
    EXPECT_TRUE(RunCycle(start)) << "cycle " << cycle << " moves while the time scale is 0";
    // Compared exactly, because a small error left by each cycle would add up in an endless loop.
    EXPECT_EQ(Property(), start) << "end of cycle " << cycle;
  }
  EXPECT_EQ(tweens().LiveCount(), 1u);
}

TEST_P(CycleEnds, OneCycleFinishesOnTheStartValue) {
  const Vec3 start = Property();
  bool completed = false;
  GetParam().start(tweens(), *target).OnComplete([&] { completed = true; });
  RunCycle(start);
  EXPECT_EQ(Property(), start);
  EXPECT_TRUE(completed);
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_P(CycleEnds, OnGameTimeWaitsWhilePaused) {
  engine().clock().SetTimeScale(0);
  const Vec3 start = Property();
  GetParam().start(tweens(), *target).SetLoops(kLoopForever);
  // With game time stopped, a whole cycle's worth of frames must leave the property untouched.
  EXPECT_FALSE(RunCycle(start));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CycleEnds, testing::ValuesIn(kCycles),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenFixture, ShakeOffsetsAreAddedToTheStartValue) {
  position() = {100, 100, 0};
  tweens().ShakePosition(target, {.duration = 1, .strength = {2, 0, 0}, .vibrato = 5});
  for (int f = 1; f < 60; ++f) {
    Frames(1);
    // The strength of 2 bounds the offset, so x stays between 98 and 102, with a little room for
    // rounding at this size.
    EXPECT_NEAR(position().x, 100, 2.0f + 1e-4f);
    // An axis with no strength stays exactly where it was.
    EXPECT_EQ(position().y, 100);
  }
}

TEST_F(TweenFixture, PunchFirstSwingsOutTowardsThePunch) {
  position() = {5, 0, 0};
  tweens().PunchPosition(target, {.punch = {10, 0, 0}, .duration = 1, .vibrato = 1});
  Frames(15);  // the first peak of one oscillation: a quarter of the way
  // The offset at the first peak is the full punch, added to the start: 5 + 10 = 15.
  EXPECT_NEAR(position().x, 15, 0.01f);
}

}  // namespace
}  // namespace hf::test
