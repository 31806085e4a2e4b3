#pragma once
// The steps of a component kept once for the whole run (the game's managers):
// claiming the instance, finding it in the loaded scenes, or making it. The
// instance lives in the class's own static weak Ref, so a restart in the same
// process starts clean.
#include <string>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace hf {

// Records `self` as the instance; its object survives scene loads from now on.
template <class T>
void ClaimInstance(Ref<T>& slot, T& self) {
  slot = &self;
  self.gameObject().MarkSurviveSceneLoads();
}

// For Awake: with no other live instance `self` claims it; a copy that finds
// another one destroys its own object. True when `self` is the instance.
template <class T>
bool ClaimOrDestroy(Ref<T>& slot, T& self) {
  if (slot && slot.get() != &self) {
    self.gameObject().world().Destroy(&self.gameObject());
    return false;
  }
  ClaimInstance(slot, self);
  return true;
}

// The instance, else the first active T of `world`, which is claimed; null when
// there is neither (or no world). Never makes one.
template <class T>
T* FindAndClaim(Ref<T>& slot, World* world) {
  if (auto* claimed = slot.get()) return claimed;
  if (!world) return nullptr;
  auto* found = world->template FindObjectOfType<T>();
  if (found) ClaimInstance(slot, *found);
  return found;
}

// Makes a new object `objectName` holding a T, whose own Awake claims the slot.
// Returns the instance, or the new T while its Awake waits (a scene being built).
template <class T>
T* MakeNamedInstance(Ref<T>& slot, World& world, const std::string& objectName) {
  auto* made = world.CreateObject(objectName)->template AddComponent<T>();
  return slot ? slot.get() : made;
}

}  // namespace hf
