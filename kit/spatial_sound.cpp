/*
 * Turns the offset from listener to source into a volume and a pan; straight overhead there is no
 * bearing, so the pan stays 0.
 */
#include "kit/spatial_sound.h"

#include <algorithm>

namespace hf {

SoundPlacement PlaceSound(const Listener& listener, const Vec3& source, const Hearing& hearing) {
  SoundPlacement out;
  Vec3 offset = source - listener.position;
  float distance = glm::length(offset);
  // Written as a negated test so that a NaN distance is silent too.
  if (!(distance <= hearing.range)) return {0, 0};
  if (distance > hearing.fullVolumeWithin) out.volume = hearing.fullVolumeWithin / distance;
  Vec3 flat{offset.x, 0, offset.z};
  Vec3 right{listener.right.x, 0, listener.right.z};
  if (glm::length(flat) > 1e-4f && glm::length(right) > 1e-4f)
    out.pan = std::clamp(glm::dot(glm::normalize(flat), glm::normalize(right)), -1.0f, 1.0f) * hearing.widestPan;
  return out;
}

}  // namespace hf
