#pragma once
// The game in a window: real time drives a fixed-step loop, and the world is
// drawn once after the frames that real time allowed.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/game_session.h"

namespace hf {

struct WindowOptions {
  // Run exactly this many frames, one drawn picture each, then leave.
  std::optional<int> frames;
  // After those frames, save the picture here.
  std::optional<std::filesystem::path> screenshot;
  // The window's size in pixels (default 1280x720).
  std::optional<std::pair<int, int>> size;
  // Pixels the UI keeps clear of on every side (notches, rounded corners).
  float safeInset = 0;
  // Show the touch controls from the start, as on a phone (for screenshots).
  bool touchUi = false;
  // Pixels per point of the UI, as a phone's pixel ratio (0: the display's, from its dpi).
  float uiScale = 0;
};

inline constexpr int kScreenshotFrames = 60;  // when --screenshot comes without --frames

// Why no window can open here, or nothing when one may.
std::optional<std::string> WindowUnavailable();
// Plays in a window. With no window it plays the headless demo instead and says
// why on one line, unless a screenshot was asked for: that fails.
int RunWindowOrDemo(const SessionOptions& options, const WindowOptions& window);

}  // namespace hf
