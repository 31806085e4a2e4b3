#pragma once
// Base of every scene component. Lifecycle, in order: Awake when the object is
// first active (at creation or first activation), OnEnable on each activation,
// Start once before the component's first frame, Update every frame while
// active, OnDisable on deactivation, OnDestroy when destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/reflectable.h"
#include "platform/core/routine.h"

namespace hf {

class SceneObject;
class Engine;
class WorldHost;
struct Transform;

class Component : public Reflectable, public std::enable_shared_from_this<Component> {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { emptyUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The engine running this component's world; defined by the engine layer
  // (platform/engine/engine.cpp), which hosts every world: core knows only WorldHost.
  Engine& engine() const;
  bool IsDestroyed() const;
  // Behaviour switch of the component itself (an image's enabled state, for instance).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool IsActiveAndEnabled() const;

  // Timed routines owned by this component; they die with it.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(const std::string& operationName);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed and repeating calls of an operation by its reflected name, in game time.
  void Invoke(const std::string& operation, float delaySeconds);
  void InvokeRepeating(const std::string& operation, float delaySeconds, float intervalSeconds);
  void CancelInvoke(const std::string& operation);
  void CancelInvoke();
  bool IsInvoking(const std::string& operation) const;

  // Runs a reflected operation by name with text arguments; false when there is none.
  bool CallOperation(const std::string& name, const std::vector<std::string>& args = {});

 private:
  friend class SceneObject;
  friend class World;
  WorldHost& host() const;
  SceneObject* owner_ = nullptr;
  uint64_t order_ = 0;  // the world's update order: its object's creation order, then its place on the object
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool awaitingStart_ = false;  // on the world's list of starts to run
  bool updating_ = false;       // on the world's list of updates
  bool emptyUpdate_ = false;    // its Update is the base class's: no need to call it each frame
};

// Weak handle to a component of type T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c) {
    if (c) ref_ = std::static_pointer_cast<T>(static_cast<Component*>(c)->shared_from_this());
  }
  T* get() const {
    auto p = ref_.lock();
    return (p && !p->IsDestroyed()) ? p.get() : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { ref_.reset(); }
  std::weak_ptr<Component> weak() const { return ref_; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<T> ref_;
};

}  // namespace hf
