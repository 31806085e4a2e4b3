#include "platform/net/texture_from_picture.h"

#include "platform/net/picture_decoder.h"

namespace hf {

std::shared_ptr<Texture> TextureFromPicture(Picture picture, std::string name) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = picture.width;
  texture->height = picture.height;
  texture->rgba = std::move(picture.rgba);
  return texture;
}

std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name) {
  PictureResult decoded = DecodePicture(bytes);
  if (!decoded.picture) return nullptr;
  return TextureFromPicture(std::move(*decoded.picture), std::move(name));
}

}  // namespace hf
