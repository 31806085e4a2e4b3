#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/type_info.h"

namespace hf {

World::~World() {
  // No callbacks at teardown: the process (or the test) is ending this world.
  for (auto& o : objects_) o->destroyed_ = true;
}

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
  auto obj = std::make_shared<SceneObject>(*this, name, currentScene_);
  SceneObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) raw->SetParent(parent);
  return raw;
}

void World::Destroy(SceneObject* object) {
  if (!object || object->destroyed_) return;
  object->destroyed_ = true;
  for (auto* w : watchers_) w->ObjectDestroyed(*object);
  for (auto& o : objects_)
    if (o.get() == object) destroyQueue_.push_back(o);
  auto kids = object->children_;
  for (auto* k : kids) Destroy(k);
}

void World::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& obj : batch) {
      for (auto& c : obj->components_) {
        if (c->enabledCalled_) c->OnDisable();
        c->enabledCalled_ = false;
        if (c->awoken_) c->OnDestroy();
        engine_.scheduler().StopAll(*c);
        engine_.scheduler().CancelAll(*c);
      }
    }
    for (auto& obj : batch) {
      if (obj->parent_ && !obj->parent_->destroyed_) std::erase(obj->parent_->children_, obj.get());
      std::erase(objects_, obj);
    }
  }
}

void World::DestroySceneObjects() {
  for (auto* root : Roots())
    if (!root->SurvivesSceneLoads()) Destroy(root);
  FlushDestroyed();
}

std::vector<SceneObject*> World::Objects() const {
  std::vector<SceneObject*> out;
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

SceneObject* World::FindByPath(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto* r : Roots()) {
    if (r->Name() != head) continue;
    if (slash == std::string::npos) return r;
    if (auto* found = r->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Component*> World::FindComponents(const std::string& typeName, bool includeInactive) const {
  std::vector<Component*> out;
  for (auto& o : objects_) {
    if (o->destroyed_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
    for (auto& c : o->components_)
      if (c->Type().name == typeName) out.push_back(c.get());
  }
  return out;
}

Component* World::FindComponent(const std::string& typeName, bool includeInactive) const {
  auto all = FindComponents(typeName, includeInactive);
  return all.empty() ? nullptr : all.front();
}

void World::NoteComponentAdded(Component* c) { pendingStart_.push_back(c->weak_from_this()); }

void World::ActivateComponent(Component& c) {
  if (building_ || c.IsDestroyed()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.IsDestroyed() || !c.enabled_ || c.enabledCalled_ || !c.owner_->ActiveInHierarchy()) return;
  c.enabledCalled_ = true;
  c.OnEnable();
}

void World::DeactivateComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  // As in the usual engines: routines stop when their object goes inactive; delayed calls go on.
  if (!c.owner_->ActiveInHierarchy()) engine_.scheduler().StopAll(c);
}

void World::EndBuild(const std::vector<SceneObject*>& created) {
  building_ = false;
  for (auto* o : created) {
    if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
    auto comps = o->components_;
    for (auto& c : comps) ActivateComponent(*c);
  }
}

void World::RunPendingStarts() {
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& w : pending) {
    auto c = w.lock();
    if (!c || c->IsDestroyed()) continue;
    if (c->started_) continue;
    if (!c->IsActiveAndEnabled() || !c->awoken_) {
      pendingStart_.push_back(w);  // starts once it becomes active
      continue;
    }
    c->started_ = true;
    c->Start();
  }
}

void World::UpdateAll() {
  std::vector<std::shared_ptr<Component>> live;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->ActiveInHierarchy())
      for (auto& c : o->components_) live.push_back(c);
  for (auto& c : live)
    if (c->started_ && c->IsActiveAndEnabled()) c->Update();
}

}  // namespace hf
