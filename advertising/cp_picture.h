#pragma once
// A downloaded promotion picture as a texture for its slot: scaled down to
// what the slot's rect can show on the 1920x1080 reference screen, decoded off
// the frame, and counted against the engine's picture budget while it is held.
#include <memory>
#include <string>

#include "platform/net/picture_decode.h"
#include "platform/render/texture.h"

namespace hf {

class Engine;
class SceneObject;

// Starts decoding the downloaded bytes for the slot; a null slot means the whole screen.
std::shared_ptr<PictureDecode> StartPromotionPicture(Engine& engine, std::string bytes, const SceneObject* slot);

// The finished decode's picture as a texture. Null when the bytes were no
// picture or the budget has no room for it.
std::shared_ptr<Texture> PromotionTexture(Engine& engine, PictureDecode& decode, std::string name);

}  // namespace hf
