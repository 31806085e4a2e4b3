#pragma once
// The phone's buzz in the match: a knock for each hit the player takes and a
// double for each kill. On the player rig, beside its sounds; the platform's
// haptics decide whether the player wants it and whether the device can.
#include <cstdint>

#include "platform/core/reflection.h"

namespace hf {

class KitHaptics : public Component {
  HF_COMPONENT(KitHaptics)
 public:
  void Start() override;
  void Update() override;

 private:
  uint64_t cursor_ = 0;
};

}  // namespace hf
