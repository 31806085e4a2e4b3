/*
 * Translates SDL's key and mouse button codes into the game's own by plain lookup, with no state.
 * Codes without a counterpart give nullopt, which the input handlers ignore.
 */
#include "platform/desktop/key_map.h"

#include <utility>

namespace hf {

namespace {

// Left and right modifiers have separate scancodes, so right Shift and right Ctrl match nothing
// here.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
};

}  // namespace

std::optional<Key> KeyForScancode(SDL_Scancode code) {
  // A linear scan is enough for fifteen entries.
  for (auto& [sdl, key] : kKeys)
    if (sdl == code) return key;
  return std::nullopt;
}

std::optional<MouseButton> ButtonForSdl(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return std::nullopt;
}

}  // namespace hf
