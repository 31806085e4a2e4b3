#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/scheduler.h"
#include "platform/core/type_info.h"

namespace hf {

World::~World() {
  // No callbacks at teardown: the process (or the test) is ending this world.
  for (auto& o : objects_) o->destroyed_ = true;
}

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
  auto obj = std::allocate_shared<SceneObject>(Recycled<SceneObject>{}, *this, name, currentScene_);
  SceneObject* raw = obj.get();
  raw->order_ = nextOrder_++;
  objects_.push_back(std::move(obj));
  if (parent) raw->SetParent(parent);
  return raw;
}

void World::Destroy(SceneObject* object) {
  if (!object || object->destroyed_) return;
  object->destroyed_ = true;
  for (auto* w : watchers_) w->ObjectDestroyed(*object);
  destroyQueue_.push_back(object->shared_from_this());  // every object is the world's, made by CreateObject
  for (size_t i = 0; i < object->children_.size(); ++i) Destroy(object->children_[i]);
}

void World::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    // The batch's room is kept for the next one (a steady frame allocates nothing); a flush from a callback
    // below takes a batch of its own.
    std::vector<std::shared_ptr<SceneObject>> own;
    auto& batch = flushing_.empty() ? flushing_ : own;
    batch.swap(destroyQueue_);
    for (auto& obj : batch) {
      for (auto& c : obj->components_) {
        if (c->enabledCalled_) c->OnDisable();
        c->enabledCalled_ = false;
        if (c->awoken_) c->OnDestroy();
        host_.scheduler().StopAll(*c);
        host_.scheduler().CancelAll(*c);
      }
    }
    for (auto& obj : batch) {
      for (auto& c : obj->components_) Forget(*c);
      if (obj->parent_ && !obj->parent_->destroyed_) std::erase(obj->parent_->children_, obj.get());
      // Objects are kept in creation order, so the object is found by halving rather than by a walk.
      auto at =
          std::lower_bound(objects_.begin(), objects_.end(), obj->order_,
                           [](const std::shared_ptr<SceneObject>& o, uint64_t order) { return o->order_ < order; });
      if (at != objects_.end() && *at == obj) objects_.erase(at);
    }
    batch.clear();
  }
}

void World::DestroySceneObjects() {
  // Only roots are asked; children share the fate of their root.
  for (auto* root : Roots())
    if (!root->SurvivesSceneLoads()) Destroy(root);
  FlushDestroyed();
}

std::vector<SceneObject*> World::Objects() const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
  return out;
}

// Several roots may share a name, so a failed search below one goes on to the next. For "a/b/c"
// the head is "a" and FindChild receives "b/c". Inactive objects are found too.
SceneObject* World::FindByPath(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& r : objects_) {
    if (r->destroyed_ || r->parent_ || r->Name() != head) continue;
    if (slash == std::string::npos) return r.get();
    if (auto* found = r->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool World::Findable(const Component& c, bool includeInactive) {
  return !c.owner_->destroyed_ && (includeInactive || c.owner_->activeInHierarchy_);
}

// Matches the exact class, not subclasses, and includes inactive components. The result is the
// live list itself, so adding or forgetting a component changes it under the caller.
const std::vector<Component*>& World::ComponentsOfType(const TypeInfo& type) const {
  static const std::vector<Component*> none;
  for (auto& bucket : byType_)
    if (bucket.type == &type) return bucket.components;
  return none;
}

std::vector<Component*> World::FindComponents(const std::string& typeName, bool includeInactive) const {
  // By bucket, not by component: a class's name is compared once. Two classes may share a
  // name (a test's stand-in for a game class); their components merge in creation order.
  std::vector<Component*> out;
  int buckets = 0;
  for (auto& bucket : byType_) {
    if (bucket.type->name != typeName) continue;
    ++buckets;
    for (Component* c : bucket.components)
      if (Findable(*c, includeInactive)) out.push_back(c);
  }
  if (buckets > 1) std::sort(out.begin(), out.end(), [](Component* a, Component* b) { return a->order_ < b->order_; });
  return out;
}

Component* World::FindComponent(const std::string& typeName, bool includeInactive) const {
  Component* best = nullptr;
  for (auto& bucket : byType_) {
    if (bucket.type->name != typeName) continue;
    for (Component* c : bucket.components) {
      // Buckets are sorted, so nothing further on can beat the best so far. With a best of 5 and a
      // bucket of 3 (inactive) and 7, the 3 is passed over and the 7 ends the walk.
      if (best && c->order_ > best->order_) break;
      if (Findable(*c, includeInactive)) {
        best = c;
        break;
      }
    }
  }
  return best;
}

void World::NoteComponentAdded(Component* c) {
  const TypeInfo* type = &c->Type();
  auto it = std::find_if(byType_.begin(), byType_.end(), [&](const TypeBucket& b) { return b.type == type; });
  if (it == byType_.end()) it = byType_.insert(byType_.end(), TypeBucket{type, {}});
  // Components come in creation order except those added later to an older object.
  auto& list = it->components;
  auto at =
      std::upper_bound(list.begin(), list.end(), c, [](Component* a, Component* b) { return a->order_ < b->order_; });
  list.insert(at, c);
}

void World::Forget(Component& c) {
  for (auto& bucket : byType_) {
    if (bucket.type != &c.Type()) continue;
    // A bucket is kept in component order (NoteComponentAdded), so the component is found by halving.
    auto& list = bucket.components;
    auto at = std::lower_bound(list.begin(), list.end(), &c,
                               [](Component* a, Component* b) { return a->order_ < b->order_; });
    if (at != list.end() && *at == &c)
      list.erase(at);
    else
      std::erase(list, &c);
  }
  RemoveFromUpdates(c);
  c.awaitingStart_ = false;
}

void World::AddToUpdates(Component& c) {
  if (c.updating_ || c.emptyUpdate_) return;
  c.updating_ = true;
  auto at = std::upper_bound(updates_.begin(), updates_.end(), &c,
                             [](Component* a, Component* b) { return a->order_ < b->order_; });
  updates_.insert(at, &c);
}

// The binary search relies on order_ staying the same while the component is listed.
void World::RemoveFromUpdates(Component& c) {
  if (!c.updating_) return;
  c.updating_ = false;
  auto it = std::lower_bound(updates_.begin(), updates_.end(), &c,
                             [](Component* a, Component* b) { return a->order_ < b->order_; });
  if (it != updates_.end() && *it == &c) updates_.erase(it);
}

void World::ActivateComponent(Component& c) {
  // While a scene is being built nothing wakes; EndBuild activates the created objects afterwards.
  if (building_ || c.IsDestroyed()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Checked again because Awake may have destroyed, disabled or deactivated the component, or
  // already enabled it through a nested call. Awake itself does not depend on enabled_.
  if (c.IsDestroyed() || !c.enabled_ || c.enabledCalled_ || !c.owner_->ActiveInHierarchy()) return;
  c.enabledCalled_ = true;
  AddToUpdates(c);
  // Start is only queued here, and at most once, however often the component is switched off and
  // on before it runs.
  if (!c.started_ && !c.awaitingStart_) {
    c.awaitingStart_ = true;
    pendingStart_.push_back(c.weak_from_this());
  }
  c.OnEnable();
}

void World::DeactivateComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    RemoveFromUpdates(c);
    c.OnDisable();
  }
  // As in the usual engines: routines stop when their object goes inactive; delayed calls go on.
  if (!c.owner_->ActiveInHierarchy()) host_.scheduler().StopAll(c);
}

void World::EndBuild(const std::vector<SceneObject*>& created) {
  // Must come first, since ActivateComponent does nothing while building_ is set.
  building_ = false;
  for (auto* o : created) {
    if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
    // Walks by index because an Awake may add components to this object and move the vector's
    // storage.
    for (size_t i = 0; i < o->components_.size(); ++i) ActivateComponent(*o->components_[i]);
  }
}

void World::RunPendingStarts() {
  // Starts may bring more components to life; those start in the same pass.
  for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
    startBatch_.clear();
    startBatch_.swap(pendingStart_);
    for (auto& w : startBatch_) {
      auto c = w.lock();
      if (!c) continue;
      // Cleared before the checks, so a component skipped as inactive can be queued again later.
      c->awaitingStart_ = false;
      if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;  // queued again when it next becomes active
      c->started_ = true;
      c->Start();
    }
  }
  startBatch_.clear();
}

void World::UpdateAll() {
  // A copy of the list, so that components (de)activated by an update leave this walk intact
  // (objects are released only after the updates); the copy keeps its capacity from frame to frame.
  updateBatch_.assign(updates_.begin(), updates_.end());
  for (Component* c : updateBatch_) {
    // Flags are read at the moment of each turn: a component switched off earlier in this walk is
    // skipped, as is one still waiting for Start. One added during the walk is not in the copy and
    // waits for the next.
    if (!c->updating_ || !c->started_ || c->owner_->destroyed_) continue;
    c->Update();
    if (c->emptyUpdate_) RemoveFromUpdates(*c);
  }
}

}  // namespace hf
