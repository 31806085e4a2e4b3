/*
 * Turns decoded pictures into textures, moving the pixels instead of copying them, and charges
 * them to a budget when one is given.
 */
#include "platform/net/texture_from_picture.h"

#include <algorithm>

#include "platform/net/picture_budget.h"

namespace hf {

std::shared_ptr<Texture> TextureFromPicture(Picture picture, std::string name) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = picture.width;
  texture->height = picture.height;
  texture->rgba = std::move(picture.rgba);
  return texture;
}

PictureFit WithinBudget(PictureFit fit, const PictureBudget* budget) {
  if (budget) fit.maxBytes = std::min(fit.maxBytes, budget->Free());
  return fit;
}

std::shared_ptr<Texture> TextureFromResult(PictureResult decoded, std::string name, PictureBudget* budget) {
  if (!decoded.picture) return nullptr;
  // Keep checks the free room again, since other textures may have taken it after WithinBudget
  // read it.
  if (budget) return budget->Keep(std::move(*decoded.picture), std::move(name));
  return TextureFromPicture(std::move(*decoded.picture), std::move(name));
}

}  // namespace hf
