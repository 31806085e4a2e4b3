#pragma once
// A mixer group: sources routed into it are attenuated by the mixer's float
// parameter named `mixerParameter`, in decibels.
#include <string>

#include "platform/core/reflection.h"

namespace hf {

class AudioMixerGroup : public Reflectable {
  HF_RECORD(AudioMixerGroup)
 public:
  std::string name;
  std::string mixerParameter;
};

}  // namespace hf
