/*
 * Finds the rig's camera object by a depth-first search: an object is tested before its children,
 * and one child's whole branch before the next child.
 */
#include "kit/rig_head.h"

#include "platform/core/scene_object.h"
#include "platform/render/scene_3d.h"

namespace hf {

namespace {

SceneObject* FindCamera(SceneObject& object) {
  if (object.GetComponent<Camera>()) return &object;
  for (auto* child : object.Children())
    if (auto* found = FindCamera(*child)) return found;
  return nullptr;
}

}  // namespace

SceneObject& RigHead(SceneObject& rig) {
  auto* camera = FindCamera(rig);
  return camera ? *camera : rig;
}

}  // namespace hf
