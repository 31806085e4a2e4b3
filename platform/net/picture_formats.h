#pragma once
// The two picture formats DecodePicture accepts, and the checks they share.
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/picture_decoder.h"

namespace hf {

PictureResult DecodePng(std::string_view bytes, const PictureFit& fit);
PictureResult DecodeJpeg(std::string_view bytes, const PictureFit& fit);

// Why a picture of this size, as its header states it, is refused; empty when it is accepted.
std::string SizeProblem(PictureSize size);
// Why the scaled picture does not fit the caller's room; empty when it does.
std::string RoomProblem(PictureSize scaled, const PictureFit& fit);
size_t RgbaBytes(PictureSize size);
PictureResult Refused(std::string why);

}  // namespace hf
