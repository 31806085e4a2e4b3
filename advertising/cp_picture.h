#pragma once
// A downloaded promotion picture as a texture for its slot: scaled down to
// what the slot's rect can show on the 1920x1080 reference screen, and counted
// against the engine's picture budget while it is held.
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace hf {

class Engine;
class SceneObject;

// Null when the bytes are no picture or the budget has no room. A null slot means the whole screen.
std::shared_ptr<Texture> DecodePromotionPicture(Engine& engine, std::string_view bytes, std::string name,
                                                const SceneObject* slot);

}  // namespace hf
