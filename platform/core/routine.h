#pragma once
// Timed routines as C++20 coroutines. A routine runs its first step at once
// when started, then suspends on one of the waits below; the scheduler tests
// each wait once per frame and resumes the routine on the first frame at which
// the wait is over.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hf {

class GameClock;

class Routine {
 public:
  struct promise_type {
    std::function<bool()> waitOver;  // empty: runnable
    std::exception_ptr error;
    // The clock of the world running the routine (set by the scheduler that starts it):
    // a timed wait reads it as the routine suspends.
    const GameClock* clock = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }
  // Resumes when the current wait is over; returns false once finished.
  bool Step();
  // Resumes unconditionally (the first step).
  bool Resume();
  // The clock its timed waits count on; set before the first step.
  void UseClock(const GameClock& clock) {
    if (h_) h_.promise().clock = &clock;
  }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Identifies a started routine for StopRoutine; zero means none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Awaitable that installs a wait condition on the awaiting routine. A timed wait
// carries only its length: its end is fixed when the routine suspends on it, by
// the clock of the routine's world, so a wait begun at tick T ends on the first
// frame whose ticks reach T + TicksFor(seconds).
struct WaitCondition {
  enum class Clock { None, Game, Real };
  std::function<bool()> over;  // untimed waits
  Clock timed = Clock::None;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Game seconds (stopped while the time scale is 0).
WaitCondition WaitSeconds(double seconds);
// Real seconds, whatever the time scale.
WaitCondition WaitRealSeconds(double seconds);
// Until the condition holds, tested once per frame.
WaitCondition WaitUntil(std::function<bool()> condition);
// The next frame.
WaitCondition NextFrame();
// Runs another routine as a step of this one: its first step at once, then
// frame by frame within this routine's own turn, until it ends. Keep the inner
// routine in a local (`auto core = Core(); co_await RunToEnd(core);`): g++ 12
// destroys temporaries of a co_await expression twice.
// The inner routine counts its waits on the outer one's clock; its first step runs
// as the outer one suspends, and when that step ends it the outer one goes on at once.
struct RunToEndAwaiter {
  Routine* inner;
  bool await_ready() const { return inner->Done(); }
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
RunToEndAwaiter RunToEnd(Routine& inner);

}  // namespace hf
