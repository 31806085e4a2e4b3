#pragma once
// Every sound source of a rig: the object's and its children's, active or not,
// so that a weapon kept hidden until selected is routed like the rest.
#include <vector>

namespace hf {

class AudioSource;
class SceneObject;

std::vector<AudioSource*> RigSoundSources(const SceneObject& rig);

}  // namespace hf
