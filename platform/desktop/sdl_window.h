#pragma once
// The game's window with an OpenGL ES 3.0 context (the profile phones have),
// functions loaded through libepoxy. Owns SDL's video side: SDL starts with it
// and shuts down with it.
#include <SDL.h>

#include <memory>
#include <string>

namespace hf {

struct WindowSettings {
  std::string title = "Huefire";
  int width = 1280;
  int height = 720;
  bool vsync = true;
  float safeInset = 0;  // pixels the UI keeps clear of on every side
  // Pixels per point of the UI (--ui-scale, or the display's dpi / 96); 0: the window's own.
  float pixelsPerPoint = 0;
};

class SdlWindow {
 public:
  // Nothing (and `why` says why) when no window or context can be made.
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& why);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Size in pixels of what GL draws into, and the window's size in the units mouse events use.
  void DrawableSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  void Present() { SDL_GL_SwapWindow(window_); }
  // Looks for game pads (the first picture does not wait for it).
  void StartPads();
  // Pixels per point of the display the window is on (its dpi / 96), or 0 when SDL does not know.
  float DisplayPixelsPerPoint() const;
  // The context's version and renderer, for the log.
  std::string GlDescription() const;

 private:
  SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

  SDL_Window* window_;
  SDL_GLContext context_;
  bool padsStarted_ = false;
};

}  // namespace hf
