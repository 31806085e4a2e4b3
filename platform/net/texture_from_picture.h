#pragma once
// Downloaded pictures as UI images use them: the whole picture, pivot at its centre.
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/picture.h"
#include "platform/render/texture.h"

namespace hf {

std::shared_ptr<Texture> TextureFromPicture(Picture picture, std::string name);

// Null when the bytes are not a picture DecodePicture accepts.
std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name);

}  // namespace hf
