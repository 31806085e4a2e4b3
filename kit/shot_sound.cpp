/*
 * Plays the shooter's clip as a one-shot; without a source or a clip it does nothing.
 */
#include "kit/shot_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"

namespace hf {

void PlayShotSound(const SceneObject& shooter) {
  auto* sound = shooter.GetComponent<AudioSource>();
  if (sound && sound->clip) sound->PlayOneShot(sound->clip);
}

}  // namespace hf
