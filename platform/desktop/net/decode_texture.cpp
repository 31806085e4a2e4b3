// Decoding straight into a texture, on the calling thread: the window and headless builds' tools and tests.
#include "platform/net/texture_from_picture.h"

namespace hf {

std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name, PictureFit fit,
                                       PictureBudget* budget) {
  return TextureFromResult(DecodePicture(bytes, WithinBudget(fit, budget)), std::move(name), budget);
}

}  // namespace hf
