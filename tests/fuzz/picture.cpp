// Downloaded pictures: any bytes either decode into a picture that fits its
// slot and its room, or are refused with a reason. The slot, as the game's
// are, is the whole reference screen or a small banner. The header read the
// phone build does before the browser decodes reads the same bytes.
#include <cstdlib>

#include "fuzz/fuzz_scratch.h"
#include "platform/net/picture_decoder.h"
#include "platform/net/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  PictureFit fit = size % 2 ? PictureFit{1920, 1080, size_t{16} << 20} : PictureFit{300, 200, size_t{1} << 20};
  PictureHeaderRead header = ReadPictureHeader(fuzz::Bytes(data, size));
  if (header.error.empty() && header.header.format == PictureFormat::Other) std::abort();
  PictureResult result = DecodePicture(fuzz::Bytes(data, size), fit);
  if (!result.picture) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  const Picture& picture = *result.picture;
  if (picture.width < 1 || picture.height < 1 || picture.width > fit.maxWidth || picture.height > fit.maxHeight)
    std::abort();
  if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) std::abort();
  if (picture.rgba.size() > fit.maxBytes) std::abort();
  return 0;
}
