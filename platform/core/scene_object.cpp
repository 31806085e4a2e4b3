#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/type_info.h"
#include "platform/core/world.h"

namespace hf {

SceneObject::SceneObject(World& world, std::string name, std::string scene)
    : world_(world), name_(std::move(name)), scene_(std::move(scene)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetParent(SceneObject* parent) {
  if (parent_ == parent) return;
  bool was = ActiveInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
  world_.NoteObjectChanged(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  auto slash = path.find('/');
  auto head = path.substr(0, slash);
  for (auto* c : children_) {
    if (c->destroyed_ || c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    if (auto* found = c->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::Root() { return parent_ ? parent_->Root() : this; }

bool SceneObject::ActiveInHierarchy() const { return active_ && (!parent_ || parent_->ActiveInHierarchy()); }

void SceneObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  bool was = ActiveInHierarchy();
  active_ = active;
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
  world_.NoteObjectChanged(*this);
}

void SceneObject::PropagateActivation(bool nowActive) {
  if (destroyed_) return;
  auto comps = components_;
  for (auto& c : comps) {
    if (destroyed_) return;
    if (nowActive)
      world_.ActivateComponent(*c);
    else
      world_.DeactivateComponent(*c);
  }
  auto kids = children_;
  for (auto* k : kids)
    if (k->active_) k->PropagateActivation(nowActive);
}

Vec3 SceneObject::WorldScale() const {
  return parent_ ? parent_->WorldScale() * transform_.localScale : transform_.localScale;
}

Quat SceneObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * transform_.localRotation : transform_.localRotation;
}

Vec3 SceneObject::WorldPosition() const {
  if (!parent_) return transform_.localPosition;
  return parent_->WorldPosition() + parent_->WorldRotation() * (parent_->WorldScale() * transform_.localPosition);
}

void SceneObject::SetWorldPosition(const Vec3& p) {
  if (!parent_) {
    transform_.localPosition = p;
    return;
  }
  Vec3 s = parent_->WorldScale();
  Vec3 local = glm::inverse(parent_->WorldRotation()) * (p - parent_->WorldPosition());
  transform_.localPosition = Vec3(s.x ? local.x / s.x : 0, s.y ? local.y / s.y : 0, s.z ? local.z / s.z : 0);
}

void SceneObject::SetWorldRotation(const Quat& q) {
  transform_.localRotation = parent_ ? glm::inverse(parent_->WorldRotation()) * q : q;
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  Vec3 pos = WorldPosition();
  SetWorldPosition(point + turn * (pos - point));
  SetWorldRotation(glm::normalize(turn * WorldRotation()));
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.factory) return nullptr;
  auto c = type.factory();
  Component* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(c);
  world_.NoteComponentAdded(c.get());
  if (ActiveInHierarchy()) world_.ActivateComponent(*c);
  world_.NoteObjectChanged(*this);
}

Component* SceneObject::GetComponent(const std::string& typeName) const {
  for (auto& c : components_)
    if (c->Type().name == typeName) return c.get();
  return nullptr;
}

void SceneObject::MarkSurviveSceneLoads() { Root()->survives_ = true; }

bool SceneObject::SurvivesSceneLoads() const { return parent_ ? parent_->SurvivesSceneLoads() : survives_; }

}  // namespace hf
