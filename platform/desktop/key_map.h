#pragma once
// Which game key a physical key is (by position, so WASD stays WASD on any layout).
#include <SDL.h>

#include <optional>

#include "platform/input/input_state.h"

namespace hf {

std::optional<Key> KeyForScancode(SDL_Scancode code);
std::optional<MouseButton> ButtonForSdl(Uint8 button);

}  // namespace hf
