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

// Null when the bytes are not a picture DecodePicture accepts, or, with a
// budget, when the picture scaled into `fit` does not fit in what is free.
std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name, PictureFit fit = {},
                                       PictureBudget* budget = nullptr);

}  // namespace hf
