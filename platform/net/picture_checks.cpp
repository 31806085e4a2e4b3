// The size and room checks both builds' decoders share.
#include <algorithm>

#include "platform/net/picture_formats.h"

namespace hf {

namespace {

std::string Dimensions(PictureSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// substr cuts its count to what is there, so input shorter than the signature compares unequal
// instead of throwing.
bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

}  // namespace

PictureFormat FormatOf(std::string_view bytes) {
  // The decoders could read more; downloads are held to the two formats we expect.
  if (StartsWith(bytes, kPngSignature)) return PictureFormat::Png;
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return PictureFormat::Jpeg;
  return PictureFormat::Other;
}

// Widened before multiplying, so 4096x4096 gives 67108864 bytes. Sides must not be negative: the
// cast would turn them into huge values, which is why HeaderProblem asks SizeProblem first.
size_t RgbaBytes(PictureSize size) { return static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4; }

PictureResult Refused(std::string why) { return {nullptr, std::move(why)}; }

std::string SizeProblem(PictureSize size) {
  if (size.width <= 0 || size.height <= 0) return "picture is " + Dimensions(size) + ", which has no pixels";
  if (size.width > kMaxPictureSide || size.height > kMaxPictureSide)
    return "picture is " + Dimensions(size) + ", larger than " + Dimensions({kMaxPictureSide, kMaxPictureSide});
  return {};
}

std::string RoomProblem(PictureSize scaled, const PictureFit& fit) {
  if (RgbaBytes(scaled) <= fit.maxBytes) return {};
  return "a " + Dimensions(scaled) + " picture needs " + std::to_string(RgbaBytes(scaled)) + " bytes, " +
         std::to_string(fit.maxBytes) + " are free";
}

// Each side is cut on its own, so the shape may change: 800x100 in a 400x300 slot becomes 400x100.
// A slot side of zero or less counts as 1, which keeps a picture with pixels from shrinking to
// nothing.
PictureSize FitInside(PictureSize picture, const PictureFit& fit) {
  return {std::min(picture.width, std::clamp(fit.maxWidth, 1, kMaxPictureSide)),
          std::min(picture.height, std::clamp(fit.maxHeight, 1, kMaxPictureSide))};
}

}  // namespace hf
