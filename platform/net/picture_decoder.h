#pragma once
// Turns downloaded PNG or JPEG bytes into a Picture, refusing anything else.
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/picture.h"

namespace hf {

// Larger pictures would cost far more memory than any promoted-game image needs.
constexpr int kMaxPictureSide = 4096;

struct PictureResult {
  std::shared_ptr<Picture> picture;  // set on success
  std::string error;                 // why decoding was refused otherwise
};

PictureResult DecodePicture(std::string_view bytes);

}  // namespace hf
