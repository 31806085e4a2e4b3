#pragma once
// Reading a window test's picture: colours of pixels and how far apart they are.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/window/window_match.h"

namespace hf::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Sum of the channels' differences, 0 to 765.
inline int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class Frame {
 public:
  explicit Frame(WindowMatch& match) { pixels_ = match.Picture(width_, height_); }
  // Pixels from the top-left.
  Rgb At(int x, int y) const {
    const uint8_t* p = pixels_.data() + 4 * (static_cast<size_t>(y) * width_ + x);
    return {p[0], p[1], p[2]};
  }
  // A point of the UI's reference area (1920x1080 from the bottom-left) on a 16:9 picture.
  Rgb AtReference(float x, float y) const {
    return At(static_cast<int>(x * static_cast<float>(width_) / 1920),
              static_cast<int>((1080 - y) * static_cast<float>(height_) / 1080));
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
};

}  // namespace hf::test
