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
constexpr size_t kMaxDecodeWorkBytes = size_t{12} << 20;

// Where the picture goes: it is scaled down, keeping its shape, to fit inside
// maxWidth x maxHeight, and refused when the result would take more than maxBytes.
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

// The largest size of the picture's shape inside the fit (never larger than the picture).
PictureSize FitInside(PictureSize picture, const PictureFit& fit);

}  // namespace hf
