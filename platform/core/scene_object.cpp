/*
 * Keeps one node of the scene tree: its links, active state, world pose and components. Two cached
 * values depend on the ancestors. The active state is refreshed down the tree as soon as a flag or
 * parent changes, and only then does the world run component callbacks; the world pose is just
 * marked stale and computed when read. Parent and child links are plain pointers, while components
 * are held by shared pointer.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/type_info.h"
#include "platform/core/world.h"

namespace hf {

SceneObject::SceneObject(World& world, std::string name, std::string scene)
    : world_(world), name_(std::move(name)), scene_(std::move(scene)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// The local pose is kept, so the object may move in the world. The new parent must not lie in this
// object's own subtree, because the walks up and down the tree rely on it having no loops.
void SceneObject::SetParent(SceneObject* parent) {
  if (parent_ == parent) return;
  bool was = activeInHierarchy_;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  worldDirty_ = false;  // so that the whole subtree is marked
  MarkWorldDirty();
  RefreshActiveInHierarchy();
  if (was != activeInHierarchy_) PropagateActivation(activeInHierarchy_);
  world_.NoteObjectChanged(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  auto slash = path.find('/');
  auto head = path.substr(0, slash);
  for (auto* c : children_) {
    if (c->destroyed_ || c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    // With several children of the same name, a path that fails under one is tried under the next.
    if (auto* found = c->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::Root() { return parent_ ? parent_->Root() : this; }

void SceneObject::RefreshActiveInHierarchy() {
  bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this value and their own flag, so when it is unchanged the subtree needs no
  // visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto* k : children_) k->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  bool was = activeInHierarchy_;
  active_ = active;
  RefreshActiveInHierarchy();
  // Under an inactive parent only the object's own flag changes; callbacks wait until the parent
  // becomes active.
  if (was != activeInHierarchy_) PropagateActivation(activeInHierarchy_);
  world_.NoteObjectChanged(*this);
}

void SceneObject::PropagateActivation(bool nowActive) {
  if (destroyed_) return;
  // By index: callbacks may add components or children while this walks.
  for (size_t i = 0; i < components_.size(); ++i) {
    // A callback may have destroyed this object.
    if (destroyed_) return;
    Component& c = *components_[i];
    if (nowActive)
      world_.ActivateComponent(c);
    else
      world_.DeactivateComponent(c);
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->PropagateActivation(nowActive);
}

void SceneObject::MarkWorldDirty() {
  if (worldDirty_) return;  // its subtree is stale already
  worldDirty_ = true;
  for (auto* k : children_) k->MarkWorldDirty();
}

void SceneObject::RefreshWorldPose() const {
  if (!worldDirty_) return;
  if (!parent_) {
    worldPosition_ = transform_.localPosition;
    worldRotation_ = transform_.localRotation;
    worldScale_ = transform_.localScale;
  } else {
    // Parents are refreshed first, so a fresh object never sits below a stale one; MarkWorldDirty
    // relies on this to stop early.
    parent_->RefreshWorldPose();
    // Scale, then rotate, then move: under an unrotated parent at x = 10 with scale 2, local x = 1
    // lands at 12.
    worldPosition_ =
        parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * transform_.localPosition);
    worldRotation_ = parent_->worldRotation_ * transform_.localRotation;
    worldScale_ = parent_->worldScale_ * transform_.localScale;
  }
  worldDirty_ = false;
}

void SceneObject::SetWorldPosition(const Vec3& p) {
  if (!parent_) {
    transform().localPosition = p;
    return;
  }
  Vec3 s = parent_->WorldScale();
  Vec3 local = glm::inverse(parent_->WorldRotation()) * (p - parent_->WorldPosition());
  // Undoes the parent's scale, (12 - 10) / 2 = 1; an axis scaled to zero gets 0 instead of a
  // division by zero.
  transform().localPosition =
      Vec3(s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0);
}

void SceneObject::SetWorldRotation(const Quat& q) {
  Quat local = parent_ ? glm::inverse(parent_->WorldRotation()) * q : q;
  transform().localRotation = local;
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  Vec3 pos = WorldPosition();
  SetWorldPosition(point + turn * (pos - point));
  // Normalising keeps rounding errors from building up over repeated turns.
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
  // Object order in the high bits, place in the low 16: the third component of object 5 gets 5 *
  // 65536 + 2 = 327682.
  c->order_ = (order_ << 16) | components_.size();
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

// The flag sits on the root, so a child moved to another tree follows that tree's root.
void SceneObject::MarkSurviveSceneLoads() { Root()->survives_ = true; }

bool SceneObject::SurvivesSceneLoads() const { return parent_ ? parent_->SurvivesSceneLoads() : survives_; }

}  // namespace hf
