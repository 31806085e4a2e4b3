/*
 * Decodes PNG or JPEG bytes to RGBA with stb_image, cheapest checks first: signature, byte count,
 * header size, then pixels. A step that fails returns a null picture with the reason.
 */
#include "platform/net/picture_decoder.h"

#include <stb/stb_image.h>

#include <climits>

namespace hf {

namespace {

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

// stb reads many more formats; downloads are held to the two we expect.
bool IsPngOrJpeg(std::string_view bytes) {
  return StartsWith(bytes, std::string_view("\x89PNG\r\n\x1a\n", 8)) || StartsWith(bytes, "\xFF\xD8\xFF");
}

std::string Reason(const char* what) {
  const char* why = stbi_failure_reason();
  return why ? std::string(what) + ": " + why : std::string(what);
}

}  // namespace

PictureResult DecodePicture(std::string_view bytes) {
  if (!IsPngOrJpeg(bytes)) return {nullptr, "not a PNG or JPEG picture"};
  // stb takes the length as an int, so the cast below needs this bound.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return {nullptr, "picture data too large"};
  auto data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads only the header, so an oversized picture is refused before its pixels are allocated.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return {nullptr, Reason("unreadable picture")};
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
    return {nullptr, "picture is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than " +
                         std::to_string(kMaxPictureSide) + "x" + std::to_string(kMaxPictureSide)};
  int decodedWidth = 0, decodedHeight = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` still gets the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &channels, 4);
  if (!pixels) return {nullptr, Reason("picture does not decode")};
  // The copy below is sized from the checked header, so the decoded buffer must match it; 640x480
  // copies 1228800 bytes.
  if (decodedWidth != width || decodedHeight != height) {
    stbi_image_free(pixels);
    return {nullptr, "picture size changed while decoding"};
  }
  auto picture = std::make_shared<Picture>();
  picture->width = width;
  picture->height = height;
  picture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return {picture, {}};
}

}  // namespace hf
