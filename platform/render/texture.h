#pragma once
// A picture usable by UI images: RGBA pixels, the whole picture shown, pivot at its centre.
#include <cstdint>
#include <vector>

#include "platform/core/reflection.h"

namespace hf {

class Texture : public Reflectable {
  HF_RECORD(Texture)
 public:
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace hf
