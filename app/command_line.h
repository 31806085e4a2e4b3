#pragma once
// huefire [--headless] [--script FILE|-] [--data-dir DIR] [--config FILE] [--fps N] [--verbose] [--assets DIR]
//         [--screenshot FILE] [--frames N] [--window-size WxH] [--safe-area PIXELS] [--ui-scale RATIO] [--touch-ui]
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hf {

struct CommandLine {
  bool headless = false;
  std::optional<std::string> script;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> configFile;
  std::optional<std::filesystem::path> assetDir;
  int fps = 60;
  std::optional<std::filesystem::path> screenshot;  // window only: save a PNG after the frames
  std::optional<int> frames;                        // window only: run this many frames, then leave
  std::optional<std::pair<int, int>> windowSize;    // window only: its size in pixels
  float safeArea = 0;                               // window only: the UI's inset on every side, pixels
  bool touchUi = false;                             // window only: the touch controls shown from the start
  float uiScale = 0;                                // window only: pixels per point of the UI (0: the display's)
  bool verbose = false;
  bool help = false;
};

// Returns an error text for a command line that does not parse.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out);
int RunHuefire(int argc, char** argv);

}  // namespace hf
