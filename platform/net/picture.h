#pragma once
// A decoded picture: 8-bit RGBA, rows from top to bottom.
#include <cstdint>
#include <vector>

namespace hf {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace hf
