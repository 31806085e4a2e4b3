/*
 * Connects a component to the world its object lives in. Changes of the enabled flag go to the
 * world, while routines and delayed calls go to the scheduler of the world's host. Both are
 * reached through owner_, and operations given by name are looked up in the reflected type.
 */
#include "platform/core/component.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/scene_object.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"

namespace hf {

Transform& Component::transform() const { return owner_->transform(); }

// What a component's routines and calls need comes from the world its object lives in.
WorldHost& Component::host() const { return owner_->world().host(); }

// A component without an owner counts as destroyed.
bool Component::IsDestroyed() const { return !owner_ || owner_->IsDestroyed(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // The world is told even when the object is inactive; activating or deactivating the component
  // is left out in that case.
  if (owner_) owner_->world().NoteObjectChanged(*owner_);
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  if (e)
    owner_->world().ActivateComponent(*this);
  else
    owner_->world().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !owner_->ActiveInHierarchy()) {
    host().log().Write("routine not started: " + owner_->Name() + " is inactive");
    return {};
  }
  return host().scheduler().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(const std::string& operationName) {
  auto* m = Type().FindMethod(operationName);
  // A method can be reflected without being a routine, in which case makeRoutine is empty.
  if (!m || !m->makeRoutine) {
    host().log().Write("no routine named " + operationName + " on " + Type().name);
    return {};
  }
  return StartRoutine(m->makeRoutine(*this));
}

void Component::StopRoutine(RoutineHandle& handle) {
  host().scheduler().Stop(handle);
  // Leaves the caller with the same empty handle that a refused StartRoutine returns.
  handle = {};
}

void Component::StopAllRoutines() { host().scheduler().StopAll(*this); }

void Component::Invoke(const std::string& operation, float delaySeconds) {
  host().scheduler().Invoke(*this, operation, delaySeconds);
}

void Component::InvokeRepeating(const std::string& operation, float delaySeconds, float intervalSeconds) {
  host().scheduler().Invoke(*this, operation, delaySeconds, intervalSeconds);
}

void Component::CancelInvoke(const std::string& operation) { host().scheduler().Cancel(*this, operation); }

void Component::CancelInvoke() { host().scheduler().CancelAll(*this); }

bool Component::IsInvoking(const std::string& operation) const {
  return host().scheduler().IsInvoking(*this, operation);
}

bool Component::CallOperation(const std::string& name, const std::vector<std::string>& args) {
  auto* m = Type().FindMethod(name);
  if (!m) return false;
  m->invoke(*this, args);
  // True means only that the operation was found and called, not that it succeeded.
  return true;
}

}  // namespace hf
