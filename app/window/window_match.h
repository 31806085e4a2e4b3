#pragma once
// The game in an off-screen window for tests, benchmarks and pictures: the
// game's loop, every frame drawn, started straight in a scene (a level of the
// match, or the main menu) without clicking through the menus.
// Needs a window: SDL_VIDEODRIVER=offscreen or a display.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "platform/surface/open_surface.h"

namespace hf {

class WindowMatch {
 public:
  // Nothing (and `why` says why) when no window opens.
  static std::unique_ptr<WindowMatch> Open(const SessionOptions& options, std::string& why, int width = 1280,
                                           int height = 720);
  ~WindowMatch();

  Engine& engine() { return loop_->engine(); }
  Surface& surface() { return *surface_; }

  // The match of `level` (1..20) with catalog gun `gun` (1..4), after the first scene has started.
  // A locked gun is not carried: as in the game, the stored selection goes instead (else gun 1).
  // Returns the gun carried, 0 for none.
  int StartLevel(int level, int gun);
  // The main menu, with the privacy policy accepted.
  void StartMainMenu();
  // Runs `frames` frames, each drawn at the stored graphics quality.
  void Run(int frames);
  // Draws the current state again (without a frame).
  void Draw();
  std::vector<uint8_t> Picture(int& width, int& height) const;
  bool Save(const std::filesystem::path& file, std::string& why) const;

 private:
  WindowMatch(std::unique_ptr<Surface> surface, const SessionOptions& options);

  std::unique_ptr<Surface> surface_;
  std::unique_ptr<GameLoop> loop_;
};

}  // namespace hf
