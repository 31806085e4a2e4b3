// Killing, finishing and losing a target: afterwards the target is never touched again.
#include <functional>
#include <ostream>

#include "tween_fixture.h"

namespace hf::test {
namespace {

// One way of animating: start begins the tween, read fetches the value it drives, and imageTarget
// tells whether Kill must be given the image or the object to reach it.
struct KindCase {
  const char* name;
  std::function<Tween(TweenSystem&, SceneObject&, Image&)> start;
  std::function<glm::vec4(SceneObject&, Image&)> read;
  bool imageTarget;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

glm::vec4 Position(SceneObject& o, Image&) { return AsVec4(o.transform().localPosition); }
glm::vec4 Scale(SceneObject& o, Image&) { return AsVec4(o.transform().localScale); }
glm::vec4 Tint(SceneObject&, Image& i) { return AsVec4(i.color); }

// clang-format off
const KindCase kKinds[] = {
    {"MoveLocalX", [](auto& t, auto& o, auto&) { return t.MoveLocalX(&o, -4000, 1); }, Position, false},
    {"ScaleTo", [](auto& t, auto& o, auto&) { return t.ScaleTo(&o, Vec3(3), 1); }, Scale, false},
    {"ShakeScale",
     [](auto& t, auto& o, auto&) { return t.ShakeScale(&o, {.duration = 2, .strength = Vec3(5)}).SetLoops(kLoopForever); },
     Scale, false},
    {"PunchPosition", [](auto& t, auto& o, auto&) { return t.PunchPosition(&o, {.punch = {10, 0, 0}, .duration = 1}); },
     Position, false},
    {"FadeTo", [](auto& t, auto&, auto& i) { return t.FadeTo(&i, 0, 1); }, Tint, true},
    {"ColorTo", [](auto& t, auto&, auto& i) { return t.ColorTo(&i, {0, 0, 0, 0}, 1); }, Tint, true},
};
// clang-format on

class TweenEnds : public TweenFixture, public testing::WithParamInterface<KindCase> {
 protected:
  glm::vec4 Read() { return GetParam().read(*target, *image); }
  int KillTarget() { return GetParam().imageTarget ? tweens().Kill(image) : tweens().Kill(target); }
  // Passes the one of the pair that the tween was not started on.
  int KillOtherTarget() { return GetParam().imageTarget ? tweens().Kill(target) : tweens().Kill(image); }
};

TEST_P(TweenEnds, KillLeavesTheTargetWhereItWasWithoutCompleting) {
  bool completed = false;
  GetParam().start(tweens(), *target, *image).OnComplete([&] { completed = true; });
  // The shortest tween in the table lasts 60 frames, so each is still on its way here.
  Frames(20);
  const glm::vec4 left = Read();
  // Kill returns how many tweens it stopped.
  EXPECT_EQ(KillTarget(), 1);
  // Longer than any of these tweens had left, so one that survived would have moved the value or
  // completed.
  Frames(120);
  EXPECT_EQ(Read(), left);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_P(TweenEnds, TheTransformAndTheImageAreSeparateTargets) {
  GetParam().start(tweens(), *target, *image);
  EXPECT_EQ(KillOtherTarget(), 0);
  EXPECT_EQ(tweens().LiveCount(), 1u);
  // CountOn takes the object and also counts tweens on its components, unlike Kill.
  EXPECT_EQ(tweens().CountOn(*target), 1) << "counted on the object either way";
}

TEST_P(TweenEnds, HandleKillStopsOnlyThatTween) {
  Tween first = GetParam().start(tweens(), *target, *image);
  // Both tweens drive the same value and stay alive side by side; starting the second does not
  // replace the first.
  Tween second = GetParam().start(tweens(), *target, *image);
  Frames(10);
  first.Kill();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
}

TEST_P(TweenEnds, ADestroyedTargetKillsItsTweens) {
  bool completed = false;
  GetParam().start(tweens(), *target, *image).OnComplete([&] { completed = true; });
  Frames(10);
  world().Destroy(target);
  // The tweens are gone at once, before another frame runs. From here on the test must not read
  // target or image, which no longer exist.
  EXPECT_EQ(tweens().LiveCount(), 0u);
  Frames(120);
  EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenEnds, testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenFixture, AFinishedTweenNeverTouchesItsTargetAgain) {
  tweens().MoveLocalX(target, 8, 0.5f);
  Frames(30);
  ASSERT_EQ(position().x, 8);
  // A tween still alive after landing would overwrite this value on a later frame.
  position().x = -1;
  Frames(60);
  EXPECT_EQ(position().x, -1);
}

TEST_F(TweenFixture, KillReachesEveryTweenOfTheTargetAndNoOther) {
  SceneObject* other = world().CreateObject("Other");
  tweens().MoveLocalX(target, 8, 1);
  tweens().MoveLocalY(target, 8, 1);
  tweens().ScaleTo(target, Vec3(2), 1);
  tweens().MoveLocalX(other, 8, 1);
  EXPECT_EQ(tweens().Kill(target), 3);
  Frames(60);
  // The kill came before the first frame, so the target never left its start.
  EXPECT_EQ(position(), Vec3(0));
  EXPECT_EQ(other->transform().localPosition.x, 8);
}

TEST_F(TweenFixture, NoTweenStartsOnAnAbsentTarget) {
  world().Destroy(target);
  // The chained calls must also work on a tween that never started, and the callback fails the
  // test if it runs.
  Tween tween = tweens().MoveLocalX(target, 8, 1).SetLoops(3).OnComplete([] { FAIL(); });
  EXPECT_FALSE(tween.IsActive());
  // An empty reference gives a handle with id 0.
  EXPECT_EQ(tweens().MoveLocalX(ObjectRef(), 1, 1).id(), 0u);
  Frames(200);
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_F(TweenFixture, OnOneAxisATweenLeavesTheOthersToTheirOwnTweens) {
  tweens().MoveLocalX(target, 8, 1);
  tweens().MoveLocalY(target, -8, 0.5f);
  Frames(60);
  // The y tween lands at frame 30 and x goes on to frame 60. If either wrote the whole vector, it
  // would undo the other axis.
  EXPECT_EQ(position(), Vec3(8, -8, 0));
}

TEST_F(TweenFixture, OfTwoTweensOnOneValueTheLaterOneWins) {
  tweens().MoveLocalX(target, 8, 1);
  tweens().MoveLocalX(target, -8, 0.5f);
  Frames(10);
  // Both tweens write x in each frame, and the one made later writes last, so its negative value
  // shows.
  EXPECT_LT(position().x, 0);
  Frames(50);
  // The later tween ended at frame 30, after which only the first one writes, up to its own end at
  // frame 60.
  EXPECT_EQ(position().x, 8) << "the longer one goes on after the later one finished";
}

}  // namespace
}  // namespace hf::test
