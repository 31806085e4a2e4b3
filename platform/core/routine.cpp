/*
 * Steps coroutines and ends their waits. Each wait leaves a condition in the routine's promise;
 * Step tests it and calls Resume once it holds. Timed waits turn their length into a target tick
 * on the promise's clock, so that clock must be set before they suspend.
 */
#include "platform/core/routine.h"

#include <stdexcept>

#include "platform/core/game_clock.h"

namespace hf {

bool Routine::Resume() {
  if (Done()) return false;
  // Cleared before resuming, because the body installs its next wait while it runs.
  h_.promise().waitOver = nullptr;
  h_.resume();
  if (auto e = h_.promise().error) {
    h_.promise().error = nullptr;
    std::rethrow_exception(e);
  }
  return !h_.done();
}

bool Routine::Step() {
  if (Done()) return false;
  auto& wait = h_.promise().waitOver;
  if (wait && !wait()) return true;
  return Resume();
}

void WaitCondition::await_suspend(Routine::Handle h) {
  auto& promise = h.promise();
  if (timed == Clock::None) {
    promise.waitOver = std::move(over);
    return;
  }
  // Thrown into the routine, as any failing step: the scheduler logs it and drops the routine.
  if (!promise.clock) throw std::logic_error("a timed wait in a routine no scheduler runs");
  const GameClock* clock = promise.clock;
  if (timed == Clock::Game) {
    // At 60 frames a second, 0.1 s needs 5.999 ticks: begun at tick 10, the target is 15.999,
    // reached at tick 16.
    double target = clock->GameTicks() + clock->TicksFor(seconds);
    promise.waitOver = [clock, target] { return clock->GameTicks() >= target; };
  } else {
    double target = clock->RealTicks() + clock->TicksFor(seconds);
    promise.waitOver = [clock, target] { return clock->RealTicks() >= target; };
  }
}

namespace {
WaitCondition Timed(WaitCondition::Clock clock, double seconds) {
  WaitCondition wait;
  wait.timed = clock;
  wait.seconds = seconds;
  return wait;
}
}  // namespace

WaitCondition WaitSeconds(double seconds) { return Timed(WaitCondition::Clock::Game, seconds); }

WaitCondition WaitRealSeconds(double seconds) { return Timed(WaitCondition::Clock::Real, seconds); }

WaitCondition WaitUntil(std::function<bool()> condition) {
  WaitCondition wait;
  wait.over = std::move(condition);
  return wait;
}

WaitCondition NextFrame() {
  return WaitUntil([] { return true; });
}

RunToEndAwaiter RunToEnd(Routine& inner) { return {&inner}; }

bool RunToEndAwaiter::await_suspend(Routine::Handle h) const {
  if (h.promise().clock) inner->UseClock(*h.promise().clock);
  // Returning false resumes the outer routine at once.
  if (!inner->Resume()) return false;
  Routine* r = inner;
  // Testing this condition is what advances the inner routine, which must outlive the wait.
  h.promise().waitOver = [r] {
    r->Step();
    return r->Done();
  };
  return true;
}

}  // namespace hf
