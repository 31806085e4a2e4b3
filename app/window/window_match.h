#pragma once
// The game in an off-screen window for tests, benchmarks and pictures: a
// session whose every frame is drawn, started straight in a scene (a level
// of the match, or the main menu) without clicking through the menus.
// Needs a window: SDL_VIDEODRIVER=offscreen or a display.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"

#ifdef HF_WINDOW_BUILD
#include "platform/desktop/desktop_backend.h"

namespace hf {

class WindowMatch {
 public:
  // Nothing (and `why` says why) when no window opens.
  static std::unique_ptr<WindowMatch> Open(const SessionOptions& options, std::string& why, int width = 1280,
                                           int height = 720);
  ~WindowMatch();

  Engine& engine() { return session_.engine(); }
  DesktopBackend& backend() { return *backend_; }

  // The match of `level` (1..20) with catalog gun `gun` (1..4), after the first scene has started.
  void StartLevel(int level, int gun);
  // The main menu, with the privacy policy accepted.
  void StartMainMenu();
  // Runs `frames` frames, each drawn at the stored graphics quality.
  void Run(int frames);
  // Draws the current state again (without a frame).
  void Draw();
  std::vector<uint8_t> Picture(int& width, int& height) const;
  bool Save(const std::filesystem::path& file, std::string& why) const;

 private:
  WindowMatch(std::unique_ptr<DesktopBackend> backend, const SessionOptions& options);

  std::unique_ptr<DesktopBackend> backend_;
  GameSession session_;
};

}  // namespace hf
#endif
