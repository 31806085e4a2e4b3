#pragma once
// A scene object: name, parent and children, activity, transform and components.
// Objects are owned by the World; everything else refers to them through
// ObjectRef, which reads as absent once the object is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/recycled.h"
#include "platform/core/types.h"

namespace hf {

class Component;
class TypeInfo;
class World;
template <class T>
class TypeBuilder;

struct Transform {
  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1, 1, 1};
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(World& world, std::string name, std::string scene);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& SceneName() const { return scene_; }
  World& world() const { return world_; }
  std::string Path() const;

  SceneObject* Parent() const { return parent_; }
  using ChildList = std::vector<SceneObject*, Recycled<SceneObject*>>;
  const ChildList& Children() const { return children_; }
  void SetParent(SceneObject* parent);
  // A direct child by name, or a path of names separated by '/'.
  SceneObject* FindChild(std::string_view path) const;
  SceneObject* Root();

  bool ActiveSelf() const { return active_; }
  // Kept up to date as objects are (de)activated and reparented.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The writable transform: handing it out marks this object's world pose (and its
  // subtree's) for recomputation, so write through the reference right away.
  Transform& transform() {
    MarkWorldDirty();
    return transform_;
  }
  const Transform& transform() const { return transform_; }
  // Inline: asked many times a frame, and mostly the cached pose is current.
  Vec3 WorldPosition() const {
    if (worldDirty_) RefreshWorldPose();
    return worldPosition_;
  }
  Quat WorldRotation() const {
    if (worldDirty_) RefreshWorldPose();
    return worldRotation_;
  }
  Vec3 WorldScale() const {
    if (worldDirty_) RefreshWorldPose();
    return worldScale_;
  }
  void SetWorldPosition(const Vec3& p);
  void SetWorldRotation(const Quat& q);
  // Turns the object about an axis (world space) through a point.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  Component* GetComponent(const std::string& typeName) const;
  using ComponentList = std::vector<std::shared_ptr<Component>, Recycled<std::shared_ptr<Component>>>;
  const ComponentList& Components() const { return components_; }

  void MarkSurviveSceneLoads();
  bool SurvivesSceneLoads() const;
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class World;
  void AttachComponent(std::shared_ptr<Component> c);
  void PropagateActivation(bool nowActive);
  void RefreshActiveInHierarchy();
  void MarkWorldDirty();
  void RefreshWorldPose() const;

  World& world_;
  std::string name_;
  std::string scene_;
  SceneObject* parent_ = nullptr;
  ChildList children_;
  ComponentList components_;
  Transform transform_;
  // World pose cached from the parent's; stale while worldDirty_ (and then so is every descendant's).
  mutable Vec3 worldPosition_{0, 0, 0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool worldDirty_ = true;
  uint64_t order_ = 0;  // creation order in the world
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool survives_ = false;
  bool destroyed_ = false;
};

// Weak handle to a scene object.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* o) : ref_(o ? o->weak_from_this() : std::weak_ptr<SceneObject>()), raw_(o) {}
  ObjectRef(std::weak_ptr<SceneObject> w) : ref_(std::move(w)), raw_(ref_.lock().get()) {}
  // Game code is single-threaded: a reference not expired is alive, so no lock (two atomic
  // read-modify-writes) is needed to read it.
  SceneObject* get() const { return (raw_ && !ref_.expired() && !raw_->IsDestroyed()) ? raw_ : nullptr; }
  SceneObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const std::weak_ptr<SceneObject>& weak() const { return ref_; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<SceneObject> ref_;
  SceneObject* raw_ = nullptr;
};

}  // namespace hf

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace hf {

namespace detail {
template <class T>
const void* KindTag() {
  static const char tag = 0;
  return &tag;
}
// True when T declares its own reflection (not one inherited from a base class).
template <class T>
concept OwnReflectedType = requires {
  static_cast<void (*)(TypeBuilder<T>&)>(&T::Reflect);
};
}  // namespace detail

// Whether a component is a T (a subclass included), without a dynamic_cast once the
// answer for the component's class is known.
template <class T>
bool ComponentIs(const Component& c) {
  const TypeInfo& type = c.Type();
  if constexpr (detail::OwnReflectedType<T>)
    if (&type == &T::StaticType()) return true;
  if (const bool* known = type.KnownKind(detail::KindTag<T>())) return *known;
  bool is = dynamic_cast<const T*>(&c) != nullptr;
  type.LearnKind(detail::KindTag<T>(), is);
  return is;
}

template <class T>
T* SceneObject::AddComponent() {
  return static_cast<T*>(AddComponent(T::StaticType()));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (ComponentIs<T>(*c)) {
      if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c.get());
      else
        return dynamic_cast<T*>(c.get());  // an interface beside Component
    }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace hf
