#pragma once
// The phone's buzz in the match: a knock for each hit the player takes and a
// double for each kill. On the player rig, beside its sounds; the platform's
// haptics decide whether the player wants it and whether the device can.
#include <cstdint>
#include <vector>

#include "kit/kit_feedback.h"
#include "platform/core/reflection.h"

namespace hf {

class KitHaptics : public Component {
  HF_COMPONENT(KitHaptics)
 public:
  void Start() override;
  void Update() override;

 private:
  uint64_t cursor_ = 0;
  std::vector<KitEvent> events_;  // kept from frame to frame: no allocation in the match
};

}  // namespace hf
