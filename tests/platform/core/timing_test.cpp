#include <gtest/gtest.h>

#include <algorithm>

#include "lifecycle_probe.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class TimingTest : public EngineFixture {
 protected:
  LifecycleProbe* MakeProbe() {
    auto* obj = world().CreateObject("Timer");
    return obj->AddComponent<LifecycleProbe>();
  }
};

// Frames a wait takes, counted from the frame after it began.
int FramesUntil(EngineFixture& f, std::function<bool()> done, int limit = 10000) {
  for (int n = 1; n <= limit; ++n) {
    f.engine().RunFrame();
    if (done()) return n;
  }
  return -1;
}

struct WaitCase {
  double seconds;
  int frames;
};

class WaitLengthTest : public TimingTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitLengthTest, WaitEndsOnTheFirstFrameItsClockHasPassed) {
  auto* probe = MakeProbe();
  bool game = false, real = false;
  double s = GetParam().seconds;
  probe->StartRoutine([](double wait, bool& flag) -> Routine {
    co_await WaitSeconds(wait);
    flag = true;
  }(s, game));
  probe->StartRoutine([](float wait, bool& flag) -> Routine {
    co_await WaitRealSeconds(wait);
    flag = true;
  }(static_cast<float>(s), real));
  EXPECT_EQ(FramesUntil(*this, [&] { return game && real; }), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Steps, WaitLengthTest,
                         ::testing::Values(WaitCase{1.0, 60}, WaitCase{0.1, 6}, WaitCase{0.5, 30},
                                           WaitCase{5.0, 300}, WaitCase{64.0, 3840}, WaitCase{1.0 / 60, 1}));

TEST_F(TimingTest, ManySmallWaitsDoNotDrift) {
  auto* probe = MakeProbe();
  int ticks = 0;
  probe->StartRoutine([](int& count) -> Routine {
    for (;;) {
      co_await WaitSeconds(0.1f);
      ++count;
    }
  }(ticks));
  Frames(6 * 1000);
  EXPECT_EQ(ticks, 1000);
}

TEST_F(TimingTest, GameTimeWaitHoldsAtTimeScaleZeroWhileRealTimeWaitEnds) {
  auto* probe = MakeProbe();
  bool game = false, real = false;
  probe->StartRoutine([](bool& f) -> Routine {
    co_await WaitSeconds(1);
    f = true;
  }(game));
  probe->StartRoutine([](bool& f) -> Routine {
    co_await WaitRealSeconds(1);
    f = true;
  }(real));
  engine().clock().SetTimeScale(0);
  Frames(600);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  engine().clock().SetTimeScale(1);
  Frames(60);
  EXPECT_TRUE(game);
}

TEST_F(TimingTest, RoutineRunsItsFirstStepAtOnceAndStopsWithItsObject) {
  auto* probe = MakeProbe();
  Journal().clear();
  probe->StartRoutine("Waiter");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.routine-first-step"}));
  world().Destroy(&probe->gameObject());
  Frames(120);
  EXPECT_EQ(Journal().size(), 3u);  // first step, OnDisable, OnDestroy: never resumed
  EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

TEST_F(TimingTest, StoppedRoutineNeverResumes) {
  auto* probe = MakeProbe();
  Journal().clear();
  auto handle = probe->StartRoutine("Waiter");
  probe->StopRoutine(handle);
  Frames(120);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "probe.routine-resumed"), 0);
  EXPECT_FALSE(engine().scheduler().IsRunning(handle));
}

TEST_F(TimingTest, WaitUntilIsTestedOncePerFrame) {
  auto* probe = MakeProbe();
  int tests = 0;
  bool done = false;
  probe->StartRoutine([](int& count, bool& finished) -> Routine {
    co_await WaitUntil([&count] { return ++count == 5; });
    finished = true;
  }(tests, done));
  Frames(4);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(tests, 5);
}

TEST_F(TimingTest, AnInnerRoutineRunsToItsEndWithinTheOuterOnesFrames) {
  auto* probe = MakeProbe();
  std::vector<std::string> steps;
  auto inner = [](std::vector<std::string>& log) -> Routine {
    log.push_back("inner first");
    co_await WaitSeconds(0.5);
    log.push_back("inner end");
  };
  probe->StartRoutine([](std::vector<std::string>& log, auto start) -> Routine {
    auto core = start(log);
    co_await RunToEnd(core);
    log.push_back("outer after");
  }(steps, inner));
  EXPECT_EQ(steps, (std::vector<std::string>{"inner first"}));
  Frames(29);
  EXPECT_EQ(steps.size(), 1u);
  Frames(1);  // the inner wait ends on frame 30 and the outer goes on in that same frame
  EXPECT_EQ(steps, (std::vector<std::string>{"inner first", "inner end", "outer after"}));
}

TEST_F(TimingTest, CancelledDelayedCallNeverRuns) {
  auto* probe = MakeProbe();
  probe->Invoke("Bump", 0.5f);
  probe->Invoke("Bump", 1.0f);
  Frames(10);
  probe->CancelInvoke("Bump");
  EXPECT_FALSE(probe->IsInvoking("Bump"));
  Frames(600);
  EXPECT_EQ(probe->counter, 0);
}

TEST_F(TimingTest, RepeatingCallRunsAtItsInterval) {
  auto* probe = MakeProbe();
  probe->InvokeRepeating("Repeat", 0.5f, 0.25f);
  Frames(29);
  EXPECT_EQ(probe->repeats, 0);
  Frames(1);
  EXPECT_EQ(probe->repeats, 1);
  Frames(15);
  EXPECT_EQ(probe->repeats, 2);
  Frames(60);
  EXPECT_EQ(probe->repeats, 6);
}

TEST_F(TimingTest, DelayedCallsWaitOnGameTime) {
  auto* probe = MakeProbe();
  probe->Invoke("Bump", 1.0f);
  engine().clock().SetTimeScale(0);
  Frames(300);
  EXPECT_EQ(probe->counter, 0);
  engine().clock().SetTimeScale(1);
  Frames(60);
  EXPECT_EQ(probe->counter, 1);
}

}  // namespace
}  // namespace hf::test
