#pragma once
// Turns downloaded PNG or JPEG bytes into a Picture, refusing anything else.
// Pictures come from servers we do not control: the size in the header is
// checked before any pixel is decoded, a picture larger than its slot is
// scaled down while it is decoded, and no decode needs more than
// kMaxDecodeWorkBytes of working memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/picture.h"

namespace hf {

// Larger pictures would cost far more memory than any promoted-game image needs.
constexpr int kMaxPictureSide = 4096;
// Scratch memory one decode may use on top of the picture it returns.
constexpr size_t kMaxDecodeWorkBytes = size_t{11} << 20;

// Where the picture goes. A slot shows the whole picture stretched to its
// rect, so each side is scaled down on its own to at most the slot's; the
// result is refused when it would take more than maxBytes.
struct PictureFit {
  int maxWidth = kMaxPictureSide;
  int maxHeight = kMaxPictureSide;
  size_t maxBytes = SIZE_MAX;
};

struct PictureResult {
  std::shared_ptr<Picture> picture;  // set on success
  std::string error;                 // why decoding was refused otherwise
};

PictureResult DecodePicture(std::string_view bytes, const PictureFit& fit = {});

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The picture's size with each side cut to the fit's (never larger than the picture).
PictureSize FitInside(PictureSize picture, const PictureFit& fit);

}  // namespace hf
