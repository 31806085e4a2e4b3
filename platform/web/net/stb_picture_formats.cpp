// PNG and JPEG in the phone build: libspng and TurboJPEG have no WebAssembly
// form here, so stb_image decodes inside the WebAssembly sandbox under the same
// rules. stb decodes a picture whole, so the size in the header is checked
// first and the whole decode must fit the work limit; the result is then
// scaled to the slot as the native decoders do.
#include <stb/stb_image.h>

#include <climits>
#include <memory>

#include "platform/net/jpeg_layout.h"
#include "platform/net/picture_decoder.h"
#include "platform/net/picture_formats.h"
#include "platform/net/picture_shrink.h"

namespace hf {

namespace {

std::string Reason(const char* what) {
  const char* why = stbi_failure_reason();
  return why ? std::string(what) + ": " + why : std::string(what);
}

// What stb holds while decoding, on top of the RGBA it returns.
size_t PngWorkBytes(PictureSize size) {
  // Inflated rows of up to 16-bit RGBA (8 bytes a pixel) and a filter byte a row.
  return RgbaBytes(size) * 2 + static_cast<size_t>(size.height);
}

size_t JpegWorkBytes(PictureSize size, const JpegLayout& layout) {
  // Padded component planes, and every coefficient when the picture comes in several scans.
  size_t width = (static_cast<size_t>(size.width) + 15) / 16 * 16,
         height = (static_cast<size_t>(size.height) + 15) / 16 * 16;
  size_t planes = width * height * static_cast<size_t>(layout.components);
  return planes + (layout.NeedsWholeCoefficients() ? planes * 2 : 0);
}

PictureResult Decode(std::string_view bytes, const PictureFit& fit, bool png) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Refused("picture data too large");
  auto data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return Refused(Reason("unreadable picture"));
  PictureSize size{width, height};
  if (auto problem = SizeProblem(size); !problem.empty()) return Refused(problem);
  size_t work = 0;
  if (png) {
    work = PngWorkBytes(size);
  } else {
    std::optional<JpegLayout> layout = ReadJpegLayout(bytes);
    if (!layout) return Refused("unreadable picture: its markers do not lead to a frame and a scan");
    work = JpegWorkBytes(size, *layout);
  }
  if (RgbaBytes(size) + work > kMaxDecodeWorkBytes)
    return Refused("a " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture needs more memory to decode than a picture may take");
  PictureSize scaled = FitInside(size, fit);
  if (auto problem = RoomProblem(scaled, fit); !problem.empty()) return Refused(problem);

  int decodedWidth = 0, decodedHeight = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels{
      stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &channels, 4), stbi_image_free};
  if (!pixels) return Refused(Reason("picture does not decode"));
  if (decodedWidth != width || decodedHeight != height) return Refused("picture size changed while decoding");
  PictureShrinker shrinker(size, scaled);
  for (int y = 0; y < height; ++y) shrinker.AddRow(pixels.get() + static_cast<size_t>(y) * width * 4);
  if (!shrinker.Complete()) return Refused("picture does not decode: rows are missing");
  return {std::make_shared<Picture>(shrinker.Take()), {}};
}

}  // namespace

PictureResult DecodePng(std::string_view bytes, const PictureFit& fit) { return Decode(bytes, fit, true); }
PictureResult DecodeJpeg(std::string_view bytes, const PictureFit& fit) { return Decode(bytes, fit, false); }

}  // namespace hf
