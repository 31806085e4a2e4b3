/*
 * Shrinks a picture by box averaging, one source row at a time. The constructor assigns each
 * source column to an output column, AddRow adds pixels to the sums of the current output row, and
 * FlushRow divides the sums and clears them for the next. At equal sizes rows are copied straight
 * through.
 */
#include "platform/net/picture_shrink.h"

#include <algorithm>
#include <cstring>

namespace hf {

PictureShrinker::PictureShrinker(PictureSize from, PictureSize to)
    : from_(from),
      to_(to),
      columnOf_(static_cast<size_t>(from.width)),
      sums_(static_cast<size_t>(to.width) * 4),
      plain_(static_cast<size_t>(to.width) * 3),
      columnCount_(static_cast<size_t>(to.width)) {
  for (int x = 0; x < from.width; ++x) {
    // Shrinking 5 columns to 2 gives 0, 0, 0, 1, 1, so columnCount_ becomes 3 and 2.
    columnOf_[x] = static_cast<int>(int64_t{x} * to.width / from.width);
    ++columnCount_[columnOf_[x]];
  }
  out_.width = to.width;
  out_.height = to.height;
  out_.rgba.resize(static_cast<size_t>(to.width) * to.height * 4);
}

int PictureShrinker::OutputRowOf(int sourceRow) const {
  return static_cast<int>(int64_t{sourceRow} * to_.height / from_.height);
}

void PictureShrinker::AddRow(const uint8_t* rgba) {
  if (rowsSeen_ >= from_.height) return;
  if (from_ == to_) {
    std::memcpy(&out_.rgba[static_cast<size_t>(rowsSeen_) * to_.width * 4], rgba, static_cast<size_t>(to_.width) * 4);
    ++rowsSeen_;
    return;
  }
  for (int x = 0; x < from_.width; ++x) {
    const uint8_t* p = rgba + static_cast<size_t>(x) * 4;
    size_t at = static_cast<size_t>(columnOf_[x]);
    uint64_t* sum = &sums_[at * 4];
    uint64_t* plain = &plain_[at * 3];
    for (int c = 0; c < 3; ++c) {
      sum[c] += uint64_t{p[c]} * p[3];
      plain[c] += p[c];
    }
    sum[3] += p[3];
  }
  ++rowsInOutput_;
  ++rowsSeen_;
  // The output row is full once the next source row maps to a later one.
  if (rowsSeen_ == from_.height || OutputRowOf(rowsSeen_) != outputRow_) FlushRow();
}

void PictureShrinker::FlushRow() {
  uint8_t* row = &out_.rgba[static_cast<size_t>(outputRow_) * to_.width * 4];
  for (int x = 0; x < to_.width; ++x) {
    uint64_t* sum = &sums_[static_cast<size_t>(x) * 4];
    uint64_t* plain = &plain_[static_cast<size_t>(x) * 3];
    // Not zero, because to is no larger than from and each output pixel covers at least one source
    // pixel.
    uint64_t pixels = uint64_t{columnCount_[x]} * rowsInOutput_;
    uint8_t* out = row + static_cast<size_t>(x) * 4;
    // Half the divisor is added to round. An opaque 255 averaged with a transparent 0 gives 65025
    // / 255 = 255 for the colour, while alpha becomes 128.
    for (int c = 0; c < 3; ++c)
      out[c] = static_cast<uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : (plain[c] + pixels / 2) / pixels);
    out[3] = static_cast<uint8_t>((sum[3] + pixels / 2) / pixels);
  }
  std::fill(sums_.begin(), sums_.end(), 0);
  std::fill(plain_.begin(), plain_.end(), 0);
  rowsInOutput_ = 0;
  ++outputRow_;
}

Picture PictureShrinker::Take() { return std::move(out_); }

}  // namespace hf
