#pragma once
// huefire [--headless] [--script FILE|-] [--data-dir DIR] [--config FILE] [--fps N] [--verbose] [--assets DIR]
//         [--screenshot FILE] [--frames N]
#include <filesystem>
#include <optional>
#include <string>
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
  bool verbose = false;
  bool help = false;
};

// Returns an error text for a command line that does not parse.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out);
int RunHuefire(int argc, char** argv);

}  // namespace hf
