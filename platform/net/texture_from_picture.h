#pragma once
// Downloaded pictures as UI images use them: the whole picture, pivot at its centre.
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/picture.h"
#include "platform/net/picture_decoder.h"
#include "platform/render/texture.h"

namespace hf {

class PictureBudget;

std::shared_ptr<Texture> TextureFromPicture(Picture picture, std::string name);

// The fit with its room cut to what the budget has free (unchanged without a budget).
PictureFit WithinBudget(PictureFit fit, const PictureBudget* budget);

// A decoded picture as a texture, counted against the budget when one is given.
// Null when the picture was refused, or when it no longer fits in what is free.
std::shared_ptr<Texture> TextureFromResult(PictureResult decoded, std::string name, PictureBudget* budget);

// Decodes on the calling thread: null when the bytes are not a picture
// DecodePicture accepts, or, with a budget, when the picture scaled into `fit`
// does not fit in what is free. The window and headless builds only; the game
// decodes downloads off the frame (PictureQueue).
std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name, PictureFit fit = {},
                                       PictureBudget* budget = nullptr);

}  // namespace hf
