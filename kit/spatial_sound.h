#pragma once
// Where a sound of the match sits for the player's ears: quieter with
// distance, and to the left or right of where the player looks.
#include "platform/core/types.h"

namespace hf {

struct Listener {
  Vec3 position{0, 0, 0};
  Vec3 right{1, 0, 0};  // the listener's right, in the world
};

struct SoundPlacement {
  float volume = 1;  // 0..1
  float pan = 0;     // -1 left .. +1 right
};

struct Hearing {
  float fullVolumeWithin = 3;  // metres: closer sounds are at full volume
  float range = 45;            // metres: further sounds are not heard
  float widestPan = 0.85f;     // a sound straight to one side still reaches the other ear a little
};

// Full volume within `fullVolumeWithin`, then falling as 1 / distance, and
// silent beyond `range`. The pan follows the horizontal bearing.
SoundPlacement PlaceSound(const Listener& listener, const Vec3& source, const Hearing& hearing = {});

}  // namespace hf
