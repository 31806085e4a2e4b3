// The window build's surface, built as a module of its own (huefire-window.so)
// that the game loads only when it opens a window: SDL, its video and sound
// back ends and the font libraries stay out of headless runs. The loop stays
// in the executable (app/game_loop.h).
#include "platform/surface/open_surface.h"

extern "C" hf::Surface* hf_open_surface(const hf::SurfaceSettings* settings, std::string* why) {
  return hf::OpenSurface(*settings, *why).release();
}
