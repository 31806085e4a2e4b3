/*
 * Walks the rig's object tree depth first and gathers plain pointers, an object's own sources
 * before its children's; the pointers own nothing and last only as long as the components do.
 */
#include "kit/rig_sound_sources.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"

namespace hf {

namespace {

void Collect(const SceneObject& object, std::vector<AudioSource*>& out) {
  for (auto& c : object.Components())
    if (auto* source = dynamic_cast<AudioSource*>(c.get())) out.push_back(source);
  for (auto* child : object.Children()) Collect(*child, out);
}

}  // namespace

std::vector<AudioSource*> RigSoundSources(const SceneObject& rig) {
  std::vector<AudioSource*> sources;
  Collect(rig, sources);
  return sources;
}

}  // namespace hf
