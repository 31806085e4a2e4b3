#pragma once
// The two picture formats downloads may have, and the checks both builds' decoders share.
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/picture_decoder.h"

namespace hf {

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
inline constexpr const char* kNotAPicture = "not a PNG or JPEG picture";

enum class PictureFormat { Png, Jpeg, Other };
// By signature only.
PictureFormat FormatOf(std::string_view bytes);

PictureResult DecodePng(std::string_view bytes, const PictureFit& fit);
PictureResult DecodeJpeg(std::string_view bytes, const PictureFit& fit);

// Why a picture of this size, as its header states it, is refused; empty when it is accepted.
std::string SizeProblem(PictureSize size);
// Why the scaled picture does not fit the caller's room; empty when it does.
std::string RoomProblem(PictureSize scaled, const PictureFit& fit);
size_t RgbaBytes(PictureSize size);
PictureResult Refused(std::string why);

}  // namespace hf
