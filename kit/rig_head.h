#pragma once
// The rig's head: the object the player looks and shoots from. The first
// object below the rig (or the rig itself) that carries a Camera; the rig
// itself when there is none.
namespace hf {

class SceneObject;

SceneObject& RigHead(SceneObject& rig);

}  // namespace hf
