/*
 * Runs an engine frame by frame, each a sixtieth of a second, and checks on which frame waiting
 * routines and delayed calls go on. A LifecycleProbe starts the work, the test then steps frames,
 * and flags or counters held by the test show what has run. Game waits and delayed calls follow
 * the clock's time scale and hold, while real waits ignore both. Expected values are therefore
 * whole frame counts, such as 30 for half a second at normal speed. The routines write to the
 * test's locals by reference, so those locals must live as long as the routine may run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>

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
  // A frame runs before the first test of done, so the smallest result is 1, even if the condition
  // already held.
  for (int n = 1; n <= limit; ++n) {
    f.engine().RunFrame();
    if (done()) return n;
  }
  // Tells "never within the limit" apart from a frame count; the scaled cases expect this value.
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
  // The values come in as parameters, not captures. A coroutine keeps its own copies of its
  // parameters, but captures live in the lambda object, which here is a temporary gone at the end
  // of the statement while the routine is still waiting.
  probe->StartRoutine([](double wait, bool& flag) -> Routine {
    co_await WaitSeconds(wait);
    flag = true;
  }(s, game));
  // The length is narrowed to float, which can round it up: 0.1f is slightly more than 0.1, about
  // 6.0000001 frames. The wait must still end on frame 6 and not 7.
  probe->StartRoutine([](float wait, bool& flag) -> Routine {
    co_await WaitRealSeconds(wait);
    flag = true;
  }(static_cast<float>(s), real));
  // Counts to the later of the two, so neither clock may take longer than expected.
  EXPECT_EQ(FramesUntil(*this, [&] { return game && real; }), GetParam().frames);
}

// The frames are seconds times 60, from a single step (1.0 / 60) to 64 s, which is 3840.
INSTANTIATE_TEST_SUITE_P(Steps, WaitLengthTest,
                         ::testing::Values(WaitCase{1.0, 60}, WaitCase{0.1, 6}, WaitCase{0.5, 30}, WaitCase{5.0, 300},
                                           WaitCase{64.0, 3840}, WaitCase{1.0 / 60, 1}));

// A 0.5 s wait at 60 steps a second, begun at game tick T, ends on the first frame
// whose game ticks reach T + 30, wherever in a frame (or between frames) it begins.
TEST_F(TimingTest, HalfSecondWaitEndsThirtyTicksAfterItBegan) {
  using Begin = std::function<void(LifecycleProbe&, int64_t & ended)>;
  // Records the frame it ended on, not a flag, so that cases beginning at different points in a
  // frame can be compared.
  auto wait = [](const GameClock& clock, int64_t& ended) -> Routine {
    co_await WaitSeconds(0.5);
    ended = clock.FrameCount();
  };
  // The inner routine is held in a local of the outer one, which keeps it alive until RunToEnd is
  // done.
  auto later = [](auto inner, const GameClock& clock, int64_t& ended) -> Routine {
    co_await NextFrame();
    auto core = inner(clock, ended);
    co_await RunToEnd(core);
  };
  auto& clock = engine().clock();
  struct Case {
    const char* where;
    Begin begin;
    // A wait begun between frames counts from the current tick T and ends at T + 30. One begun
    // during the next frame starts at T + 1 and ends at T + 31.
    int64_t frames;  // after the frame the case is set up on
  };
  const Case cases[] = {
      {"between frames", [&](LifecycleProbe& p, int64_t& e) { p.StartRoutine(wait(clock, e)); }, 30},
      {"in an update",
       [&](LifecycleProbe& p, int64_t& e) {
         // The update runs each frame, so the flag, kept in the mutable lambda, limits it to one
         // start; otherwise later waits would overwrite the recorded end.
         p.onUpdate = [&p, &e, &clock, wait, once = true]() mutable {
           if (once) p.StartRoutine(wait(clock, e));
           once = false;
         };
       },
       31},
      {"in a routine's later step",
       [&](LifecycleProbe& p, int64_t& e) {
         p.StartRoutine([](const GameClock& c, int64_t& ended) -> Routine {
           co_await NextFrame();
           co_await WaitSeconds(0.5);
           ended = c.FrameCount();
         }(clock, e));
       },
       31},
      {"in an inner routine, between frames",
       [&](LifecycleProbe& p, int64_t& e) {
         p.StartRoutine([](auto w, const GameClock& c, int64_t& ended) -> Routine {
           auto core = w(c, ended);
           co_await RunToEnd(core);
         }(wait, clock, e));
       },
       30},
      {"in an inner routine, in a later step",
       [&](LifecycleProbe& p, int64_t& e) { p.StartRoutine(later(wait, clock, e)); }, 31},
  };
  // Moves the clock off zero, so a wait that counted from the start of time and not from its own
  // beginning would fail.
  Frames(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto* probe = MakeProbe();
    Frames(1);  // its Start has run: the case begins on a settled frame
    int64_t setUp = clock.FrameCount(), ended = -1;
    c.begin(*probe, ended);
    // Longer than the longest case, 31 frames, so a late end shows up as a wrong number and not as
    // the -1 left in place.
    Frames(40);
    EXPECT_EQ(ended - setUp, c.frames);
    world().Destroy(&probe->gameObject());
  }
}

// Game and real waits under a time scale (or a held clock), begun on fractional game
// ticks: each ends when its own clock has run the wait's length, and no sooner.
struct ScaledWait {
  float scale;
  bool held;
  bool real;
  int frames;  // -1: not within ten seconds
};

class WaitUnderTimeScaleTest : public TimingTest, public ::testing::WithParamInterface<ScaledWait> {};

TEST_P(WaitUnderTimeScaleTest, EndsWhenItsOwnClockHasRunTheLength) {
  engine().clock().SetTimeScale(0.5f);
  Frames(7);  // game ticks 3.5, real ticks 7
  auto* probe = MakeProbe();
  // The scale changes before the wait begins, so it starts at game tick 3.5 and must reach 33.5.
  // At scale 1 that takes 30 frames, at 0.5 it takes 60 and at 2 it takes 15.
  engine().clock().SetTimeScale(GetParam().scale);
  engine().clock().SetHeld(GetParam().held);
  bool done = false;
  probe->StartRoutine([](bool real, bool& flag) -> Routine {
    if (real)
      co_await WaitRealSeconds(0.5);
    else
      co_await WaitSeconds(0.5);
    flag = true;
  }(GetParam().real, done));
  // 600 frames are the ten seconds after which a wait counts as not ending.
  EXPECT_EQ(FramesUntil(
                *this, [&] { return done; }, 600),
            GetParam().frames);
}

// Game waits stand still at scale 0 or while the clock is held. The real waits take 30 frames
// under the same settings.
INSTANTIATE_TEST_SUITE_P(Scales, WaitUnderTimeScaleTest,
                         ::testing::Values(ScaledWait{1, false, false, 30}, ScaledWait{0.5f, false, false, 60},
                                           ScaledWait{2, false, false, 15}, ScaledWait{0, false, false, -1},
                                           ScaledWait{1, true, false, -1}, ScaledWait{0, false, true, 30},
                                           ScaledWait{0.25f, false, true, 30}, ScaledWait{1, true, true, 30}));

// A second engine made later is the running one; the first engine's routines still count on
// the first engine's clock.
TEST_F(TimingTest, WaitsCountOnTheClockOfTheWorldRunningThem) {
  auto* probe = MakeProbe();
  Device otherDevice;
  EngineOptions options;
  options.dataDir = FreshDir("other-engine");
  // Constructing it makes it the current engine, while the probe still belongs to the fixture's.
  // It is declared after its device and so is destroyed before it.
  Engine other(options, otherDevice);
  ASSERT_EQ(&Engine::Current(), &other);
  bool done = false;
  probe->StartRoutine([](bool& flag) -> Routine {
    co_await WaitSeconds(0.5);
    flag = true;
  }(done));
  // Steps only the fixture's engine. Had the wait looked up the current engine's clock, which
  // stays at 0, it would not end.
  EXPECT_EQ(FramesUntil(
                *this, [&] { return done; }, 60),
            30);
  EXPECT_EQ(other.clock().FrameCount(), 0);
}

TEST(TimedWait, InARoutineNoSchedulerRunsFails) {
  bool done = false;
  Routine routine = [](bool& flag) -> Routine {
    co_await WaitSeconds(0.5);
    flag = true;
  }(done);
  // Resumed by hand, the routine has no scheduler and so no clock to count on. The wait throws,
  // and the code after it doesn't run.
  EXPECT_THROW(routine.Resume(), std::logic_error);
  EXPECT_FALSE(done);
}

TEST_F(TimingTest, ManySmallWaitsDoNotDrift) {
  auto* probe = MakeProbe();
  int ticks = 0;
  probe->StartRoutine([](int& count) -> Routine {
    for (;;) {
      co_await WaitSeconds(0.1f);
      ++count;
    }
  }(ticks));
  // Each 0.1 s wait takes 6 frames and the next begins in the frame the last one ended. If float
  // rounding stretched each to 7 frames, only 857 would fit.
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
  // Set after both waits have begun: a change of scale acts on waits already under way.
  engine().clock().SetTimeScale(0);
  Frames(600);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  engine().clock().SetTimeScale(1);
  // No game time passed during the 600 frames, so the full second is still to run.
  Frames(60);
  EXPECT_TRUE(game);
}

TEST_F(TimingTest, RoutineRunsItsFirstStepAtOnceAndStopsWithItsObject) {
  auto* probe = MakeProbe();
  // Drops what the probe logged while being made, so the journal holds only what follows.
  Journal().clear();
  probe->StartRoutine("Waiter");
  // No frame has run yet: StartRoutine itself carries the routine to its first wait.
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
  // A handle can still be asked about after its routine was stopped.
  EXPECT_FALSE(engine().scheduler().IsRunning(handle));
}

TEST_F(TimingTest, WaitUntilIsTestedOncePerFrame) {
  auto* probe = MakeProbe();
  int tests = 0;
  bool done = false;
  probe->StartRoutine([](int& count, bool& finished) -> Routine {
    // The condition isn't tested when the wait begins but first on the next frame. The fifth test
    // thus falls on frame 5; a test at the start would have ended the wait on frame 4.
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
    // The inner routine lives in the outer one's local, and RunToEnd runs its first step within
    // the same StartRoutine call, as the check before any frame shows.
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
  // Cancelling goes by name and takes both pending calls, the one due at frame 30 and the one at
  // frame 60.
  probe->CancelInvoke("Bump");
  EXPECT_FALSE(probe->IsInvoking("Bump"));
  Frames(600);
  EXPECT_EQ(probe->counter, 0);
}

TEST_F(TimingTest, RepeatingCallRunsAtItsInterval) {
  auto* probe = MakeProbe();
  // The first call comes after 0.5 s, on frame 30, then one every 0.25 s, or 15 frames. By frame
  // 105 there have been calls on 30, 45, 60, 75, 90 and 105, six in all.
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
  // Five seconds of frames without game time bring the call no nearer, so it still needs its whole
  // 60 frames afterwards.
  Frames(300);
  EXPECT_EQ(probe->counter, 0);
  engine().clock().SetTimeScale(1);
  Frames(60);
  EXPECT_EQ(probe->counter, 1);
}

}  // namespace
}  // namespace hf::test
