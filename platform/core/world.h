#pragma once
// All live scene objects, their creation, destruction and per-frame steps.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/class_slot.h"
#include "platform/core/scene_object.h"
#include "platform/core/world_host.h"

namespace hf {

class TypeInfo;

// Hears of the changes that alter what a scene holds, as they happen, so a
// subsystem can keep its own index of objects instead of scanning them all.
class WorldWatcher {
 public:
  virtual ~WorldWatcher() = default;
  // The object (and everything below it) may have changed activity, parent,
  // components or a component's enabled state.
  virtual void ObjectChanged(SceneObject& object) = 0;
  // Called for each destroyed object (children included) when it is destroyed.
  virtual void ObjectDestroyed(SceneObject& object) = 0;
};

class World {
 public:
  explicit World(WorldHost& host) : host_(host) {}
  ~World();
  // The clock, scheduler and log of whoever runs this world (the engine).
  WorldHost& host() { return host_; }

  // New objects are active; parent null makes a root object of the current scene.
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  void Destroy(SceneObject* object);
  // The frame's "destroy" step: releases objects destroyed during the frame.
  void FlushDestroyed();
  // Destroys every object of the loaded scenes except those that survive scene loads.
  void DestroySceneObjects();

  // Live objects in creation order (a copy: safe to change the world while walking it).
  std::vector<SceneObject*> Objects() const;
  std::vector<SceneObject*> Roots() const;
  SceneObject* FindByPath(const std::string& path) const;
  Component* FindComponent(const std::string& typeName, bool includeInactive = false) const;
  std::vector<Component*> FindComponents(const std::string& typeName, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // The frame's "starts" and "late starts" steps. Starts run for components that became active and enabled
  // since the last call (and for those that these starts create), parents first.
  void RunPendingStarts();
  void UpdateAll();
  bool HasPendingStarts() const { return !pendingStart_.empty(); }

  const std::string& CurrentScene() const { return currentScene_; }
  void SetCurrentScene(std::string name) { currentScene_ = std::move(name); }

  // Called by objects as components come to life or change activity.
  void NoteComponentAdded(Component* c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);

  // Live components of exactly this class, in creation order (inactive ones included).
  const std::vector<Component*>& ComponentsOfType(const TypeInfo& type) const;

  void Watch(WorldWatcher* watcher) { watchers_.push_back(watcher); }
  void Unwatch(WorldWatcher* watcher) { std::erase(watchers_, watcher); }
  void NoteObjectChanged(SceneObject& object) {
    for (auto* w : watchers_) w->ObjectChanged(object);
  }

  // While a scene is being built, creation steps wait until every object and
  // field is in place; EndBuild then runs them in document order.
  void BeginBuild() { building_ = true; }
  void EndBuild(const std::vector<SceneObject*>& created);

 private:
  struct TypeBucket {
    const TypeInfo* type = nullptr;
    std::vector<Component*> components;  // creation order
  };
  // Which buckets hold a T, learnt once per bucket: buckets are only ever added.
  struct KindBuckets {
    size_t seen = 0;               // buckets of byType_ looked at
    std::vector<size_t> matching;  // in bucket order
    std::vector<size_t> unknown;   // empty when looked at: nothing to ask yet
  };
  template <class T>
  const std::vector<size_t>& BucketsOf() const;
  static bool Findable(const Component& c, bool includeInactive);
  void AddToUpdates(Component& c);
  void RemoveFromUpdates(Component& c);
  void Forget(Component& c);

  std::vector<std::shared_ptr<SceneObject>> objects_;
  std::vector<std::weak_ptr<Component>> pendingStart_;
  std::vector<std::weak_ptr<Component>> startBatch_;  // kept for its capacity
  std::vector<Component*> updates_;                   // active, enabled, in update order
  std::vector<Component*> updateBatch_;               // kept for its capacity
  std::vector<TypeBucket> byType_;
  mutable std::vector<KindBuckets> kinds_;  // at ClassSlot<SlotFamily::SceneKind, T>
  std::vector<std::shared_ptr<SceneObject>> destroyQueue_;
  std::vector<std::shared_ptr<SceneObject>> flushing_;  // the batch FlushDestroyed is working through
  WorldHost& host_;
  std::vector<WorldWatcher*> watchers_;
  std::string currentScene_;
  uint64_t nextOrder_ = 1;
  bool building_ = false;
};

template <class T>
const std::vector<size_t>& World::BucketsOf() const {
  size_t slot = ClassSlot<SlotFamily::SceneKind, T>();
  if (kinds_.size() <= slot) kinds_.resize(slot + 1);
  KindBuckets& kind = kinds_[slot];
  auto learn = [&](size_t index) {
    const auto& components = byType_[index].components;
    if (components.empty()) return false;
    if (ComponentIs<T>(*components.front()))
      kind.matching.insert(std::upper_bound(kind.matching.begin(), kind.matching.end(), index), index);
    return true;
  };
  std::erase_if(kind.unknown, learn);
  for (; kind.seen < byType_.size(); ++kind.seen)
    if (!learn(kind.seen)) kind.unknown.push_back(kind.seen);
  return kind.matching;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  Component* best = nullptr;
  for (size_t index : BucketsOf<T>()) {
    auto& bucket = byType_[index];
    if (bucket.components.empty()) continue;
    for (Component* c : bucket.components) {
      if (best && c->order_ > best->order_) break;
      if (Findable(*c, includeInactive)) {
        best = c;
        break;
      }
    }
  }
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(best);
  else
    return dynamic_cast<T*>(best);
}

}  // namespace hf
