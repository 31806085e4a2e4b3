/*
 * Keeps two lists on behalf of components, routines advanced step by step and named operations due
 * at a game-clock tick, and works through each when its frame step is called. Entries hold only a
 * weak reference to their owner, so they lapse when the component goes. Stopping and cancelling
 * merely mark an entry, because both may be called from inside a running routine or operation.
 * ResumeRoutines and RunDueCalls erase the marked entries after their walk, and the queries ignore
 * them until then.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/component.h"
#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_info.h"

namespace hf {

namespace {
// An expired reference locks to null, which never equals the address of a component.
bool Owns(const std::weak_ptr<Component>& w, const Component& c) {
  auto p = w.lock();
  return p.get() == &c;
}
}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  routine.UseClock(clock_);
  auto run = std::make_unique<Running>(Running{nextId_++, owner.weak_from_this(), std::move(routine)});
  RoutineHandle handle{run->id};
  // Each Running sits behind its own pointer, so this reference stays good when the first step
  // starts further routines and the vector grows.
  Running& ref = *run;
  routines_.push_back(std::move(run));
  // The first step runs at once, inside the call that starts the routine.
  try {
    ref.routine.Resume();
  } catch (const std::exception& e) {
    log_.Write(std::string("routine failed: ") + e.what());
  }
  return handle;
}

// Clearing the owner is the stop mark. IsRunning turns false at once, but the routine is kept
// until the next ResumeRoutines, so a routine can stop itself in mid-step.
void Scheduler::Stop(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r && r->id == handle.id) r->owner.reset();
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& r : routines_)
    if (r && Owns(r->owner, owner)) r->owner.reset();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r && r->id == handle.id) return !r->owner.expired() && !r->routine.Done();
  return false;
}

size_t Scheduler::RoutineCount() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](auto& r) { return r && !r->owner.expired() && !r->routine.Done(); });
}

void Scheduler::ResumeRoutines() {
  // Routines started during this walk already ran their first step; they wait for the next frame.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Running* r = routines_[i].get();
    // Holding the lock keeps the owner alive for the whole step, whatever the step releases.
    auto owner = r->owner.lock();
    if (!owner || owner->IsDestroyed() || r->routine.Done()) continue;
    try {
      r->routine.Step();
    } catch (const std::exception& e) {
      log_.Write(std::string("routine failed: ") + e.what());
      // A routine that threw counts as stopped and is erased below.
      r->owner.reset();
    }
  }
  std::erase_if(routines_, [](auto& r) {
    auto owner = r->owner.lock();
    return !owner || owner->IsDestroyed() || r->routine.Done();
  });
}

void Scheduler::Invoke(Component& owner, const std::string& operation, double delay, double interval) {
  double ticks = clock_.TicksFor(std::max(0.0, delay));
  // A negative interval means once. Others repeat at least one tick apart, so an interval of 0
  // becomes 1 tick.
  double every = interval < 0 ? -1 : std::max(1.0, clock_.TicksFor(interval));
  Call call{owner.weak_from_this(), operation, clock_.GameTicks() + ticks, every};
  call.id = nextId_++;
  calls_.push_back(std::move(call));
}

void Scheduler::Cancel(const Component& owner, const std::string& operation) {
  for (auto& c : calls_)
    if (c.operation == operation && Owns(c.owner, owner)) c.cancelled = true;
}

void Scheduler::CancelAll(const Component& owner) {
  for (auto& c : calls_)
    if (Owns(c.owner, owner)) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && !c.fired && c.operation == operation && Owns(c.owner, owner);
  });
}

size_t Scheduler::PendingCallCount() const {
  return std::count_if(calls_.begin(), calls_.end(),
                       [](const Call& c) { return !c.cancelled && !c.fired && !c.owner.expired(); });
}

void Scheduler::RunDueCalls() {
  due_.clear();
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && !calls_[i].fired && clock_.GameTicks() >= calls_[i].dueTicks) due_.push_back(i);
  if (due_.empty()) return;
  // Due calls run in the order they fall due, then in the order they were made.
  // (std::sort with the index as tie-break: stable_sort would allocate a buffer.)
  std::sort(due_.begin(), due_.end(), [&](size_t a, size_t b) {
    return calls_[a].dueTicks != calls_[b].dueTicks ? calls_[a].dueTicks < calls_[b].dueTicks : a < b;
  });
  dueIds_.clear();
  // Calls are settled before any of them runs, so a one-shot operation can Invoke itself again
  // without being taken for pending. A repeating call moves on from its due tick, not from now:
  // due at 10 with interval 5 and run at 12, it is next due at 15. However late it is, it runs
  // once per pass.
  for (size_t i : due_) {
    dueIds_.push_back(calls_[i].id);
    if (calls_[i].intervalTicks < 0)
      calls_[i].fired = true;
    else
      calls_[i].dueTicks += calls_[i].intervalTicks;
  }
  // Found again by id before each runs: an earlier call may have cancelled it or made new ones.
  auto find = [this](uint64_t id) {
    return std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
  };
  for (uint64_t id : dueIds_) {
    auto it = find(id);
    if (it == calls_.end() || it->cancelled) continue;
    auto owner = it->owner.lock();
    if (!owner || owner->IsDestroyed()) continue;
    auto* m = owner->Type().FindMethod(it->operation);
    if (!m) {
      log_.Write("no operation " + it->operation + " on " + owner->Type().name);
      continue;
    }
    try {
      m->invoke(*owner, {});
    } catch (const std::exception& e) {
      // The operation may have added calls and moved the vector's storage, so the earlier iterator
      // cannot be used here.
      auto failed = find(id);
      log_.Write("call " + (failed != calls_.end() ? failed->operation : std::string("?")) + " failed: " + e.what());
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.fired || c.owner.expired(); });
}

}  // namespace hf
