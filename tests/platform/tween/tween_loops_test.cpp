// Loops, completion callbacks and degenerate durations.
#include <stdexcept>
#include <vector>

#include "tween_fixture.h"

namespace hf::test {
namespace {

TEST_F(TweenFixture, RestartLoopsPlayEachCycleFromTheStartAndCompleteOnce) {
  int completions = 0;
  tweens().MoveLocalX(target, 4, 0.5f).SetLoops(3, LoopMode::Restart).OnComplete([&] { ++completions; });
  // One cycle of 0.5 seconds is 30 frames. On the boundary the value is already the start of the
  // next cycle, not the end of the last.
  Frames(30);
  EXPECT_EQ(position().x, 0) << "the second cycle begins at the start";
  // This reaches frame 89 of 90, one short of the end of the third cycle.
  Frames(59);
  EXPECT_GT(position().x, 0);
  EXPECT_LT(position().x, 4);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(position().x, 4);
  EXPECT_EQ(completions, 1);
  Frames(60);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, YoyoLoopsComeBackOnEveryOtherCycle) {
  tweens().MoveLocalX(target, 4, 0.5f).SetLoops(2, LoopMode::Yoyo).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_FLOAT_EQ(position().x, 2);
  Frames(20);
  // Frame 35 is 5 frames into the way back: 4 * (1 - 5 / 30) = 3.33.
  EXPECT_FLOAT_EQ(position().x, 4 * (1 - 5.0f / 30));
  Frames(25);
  EXPECT_EQ(position().x, 0) << "an even number of yoyo cycles ends where it began";
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
  bool completed = false;
  tweens().ScaleTo(target, Vec3(2), 0.1f).SetLoops(kLoopForever).OnComplete([&] { completed = true; });
  // A cycle is 6 frames, so this runs 1000 cycles and stops on a boundary. The exact comparison
  // below would show any drift built up on the way.
  Frames(6000);
  EXPECT_FALSE(completed);
  EXPECT_EQ(scale(), Vec3(1)) << "every cycle boundary shows the start value";
  EXPECT_EQ(tweens().LiveCount(), 1u);
}

TEST_F(TweenFixture, ALoopCountOfZeroPlaysOnce) {
  tweens().MoveLocalX(target, 4, 0.5f).SetLoops(0);
  Frames(30);
  EXPECT_EQ(position().x, 4);
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_F(TweenFixture, ZeroOrNegativeDurationsLandOnTheNextFrame) {
  tweens().MoveLocalX(target, 4, 0);
  // Cycles without length could never use up an endless loop, so such a tween ends after one
  // landing whatever its loop count.
  tweens().MoveLocalY(target, 5, -1).SetLoops(kLoopForever);
  tweens().ShakeScale(target, {.duration = 0}).SetLoops(kLoopForever);
  // Creating a tween moves nothing; even one without duration waits for the next frame.
  EXPECT_EQ(position().x, 0);
  Frames(1);
  EXPECT_EQ(position(), Vec3(4, 5, 0));
  EXPECT_EQ(scale(), Vec3(1));
  EXPECT_EQ(tweens().LiveCount(), 0u);
}

TEST_F(TweenFixture, ACompletionCallbackCanChainTheNextTween) {
  std::vector<int64_t> completedAt;
  tweens().MoveLocalX(target, 4, 0.5f).OnComplete([&] {
    completedAt.push_back(engine().clock().FrameCount());
    // The new tween starts from the 4 just reached and counts from the frame of the callback, so
    // it lands at frame 60, not 61.
    tweens().MoveLocalX(target, 0, 0.5f).OnComplete([&] { completedAt.push_back(engine().clock().FrameCount()); });
  });
  Frames(30);
  EXPECT_EQ(position().x, 4);
  Frames(15);
  EXPECT_GT(position().x, 0);
  EXPECT_LT(position().x, 4);
  Frames(15);
  EXPECT_EQ(position().x, 0);
  EXPECT_EQ(completedAt, (std::vector<int64_t>{30, 60}));
}

TEST_F(TweenFixture, ACompletionCallbackCanKillOtherTweens) {
  SceneObject* other = world().CreateObject("Other");
  // The kill happens while the system is handling finished tweens, so changing the set of tweens
  // must be allowed at that moment.
  tweens().MoveLocalX(target, 4, 0.5f).OnComplete([&] { tweens().Kill(other); });
  tweens().MoveLocalX(other, 4, 1);
  Frames(30);
  // Read after the frame of the kill, because the other tween may already have moved in that
  // frame.
  const float left = other->transform().localPosition.x;
  Frames(30);
  EXPECT_EQ(other->transform().localPosition.x, left);
}

TEST_F(TweenFixture, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  bool secondRan = false;
  tweens().MoveLocalX(target, 4, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
  tweens().MoveLocalY(target, 4, 0.5f).OnComplete([&] { secondRan = true; });
  Frames(30);
  // Both tweens land in the same frame, so an exception from the first callback must not stop the
  // rest of that frame's callbacks.
  EXPECT_TRUE(secondRan);
  EXPECT_TRUE(engine().log().AnyContains("tween callback failed: boom"));
}

}  // namespace
}  // namespace hf::test
