#include "platform/net/picture_budget.h"

#include "platform/net/texture_from_picture.h"

namespace hf {

std::shared_ptr<Texture> PictureBudget::Keep(Picture picture, std::string name) {
  size_t bytes = picture.rgba.size();
  if (bytes > Free()) return nullptr;
  *used_ += bytes;
  std::shared_ptr<Texture> texture = TextureFromPicture(std::move(picture), std::move(name));
  // The handle handed out shares the texture; when its last copy goes the bytes are given back.
  Texture* pixels = texture.get();
  return std::shared_ptr<Texture>(pixels, [texture = std::move(texture), used = used_, bytes](Texture*) mutable {
    *used -= bytes;
    texture.reset();
  });
}

}  // namespace hf
