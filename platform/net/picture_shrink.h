#pragma once
// Scales RGBA rows down as they arrive, averaging each output pixel over the
// source pixels it covers (weighted by alpha, so transparent pixels do not
// darken edges). Holds one output row of sums, never the whole source.
#include <cstdint>
#include <vector>

#include "platform/net/picture.h"
#include "platform/net/picture_decoder.h"

namespace hf {

class PictureShrinker {
 public:
  // `to` must be no larger than `from` on either side.
  PictureShrinker(PictureSize from, PictureSize to);

  // The next source row, top to bottom: from.width RGBA pixels.
  void AddRow(const uint8_t* rgba);
  bool Complete() const { return rowsSeen_ == from_.height; }
  // The scaled picture; call once every source row has been added.
  Picture Take();

 private:
  int OutputRowOf(int sourceRow) const;
  void FlushRow();

  PictureSize from_, to_;
  std::vector<int> columnOf_;
  std::vector<uint64_t> sums_;   // per output pixel: r*a, g*a, b*a, a
  std::vector<uint64_t> plain_;  // per output pixel: r, g, b (for fully transparent pixels)
  std::vector<uint32_t> columnCount_;
  uint32_t rowsInOutput_ = 0;
  int rowsSeen_ = 0;
  int outputRow_ = 0;
  Picture out_;
};

}  // namespace hf
