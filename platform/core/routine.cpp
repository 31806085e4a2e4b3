#include "platform/core/routine.h"

#include "platform/core/engine.h"

namespace hf {

bool Routine::Resume() {
  if (Done()) return false;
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

WaitCondition WaitSeconds(double seconds) {
  auto& clock = Engine::Current().clock();
  double target = clock.GameTicks() + clock.TicksFor(seconds);
  return {[&clock, target] { return clock.GameTicks() >= target; }};
}

WaitCondition WaitRealSeconds(double seconds) {
  auto& clock = Engine::Current().clock();
  double target = clock.RealTicks() + clock.TicksFor(seconds);
  return {[&clock, target] { return clock.RealTicks() >= target; }};
}

WaitCondition WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

RunToEndAwaiter RunToEnd(Routine& inner) {
  inner.Resume();
  return {&inner};
}

WaitCondition NextFrame() {
  return {[] { return true; }};
}

}  // namespace hf
