#pragma once
// Timed routines and delayed/repeating calls, owned by components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace hf {

class Component;
class GameClock;
class Log;

class Scheduler {
 public:
  Scheduler(GameClock& clock, Log& log) : clock_(clock), log_(log) {}

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t RoutineCount() const;

  void Invoke(Component& owner, const std::string& operation, double delay, double interval = -1);
  void Cancel(const Component& owner, const std::string& operation);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, const std::string& operation) const;
  size_t PendingCallCount() const;

  // The frame's "routines" and "delayed calls" steps: routines whose wait is over, then calls that are due.
  void ResumeRoutines();
  void RunDueCalls();

 private:
  struct Running {
    uint64_t id;
    std::weak_ptr<Component> owner;
    Routine routine;
  };
  struct Call {
    std::weak_ptr<Component> owner;
    std::string operation;
    double dueTicks;
    double intervalTicks;  // < 0: once
    uint64_t id = 0;
    bool cancelled = false;
    bool fired = false;  // a one-shot call that has run
  };
  void Report(Running& r);

  GameClock& clock_;
  Log& log_;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Call> calls_;
  std::vector<size_t> due_;  // kept for their capacity: a frame of due calls allocates nothing
  std::vector<uint64_t> dueIds_;
};

}  // namespace hf
