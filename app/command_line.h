#pragma once
// huefire [--headless] [--script FILE|-] [--data-dir DIR] [--config FILE] [--fps N] [--verbose] [--assets DIR]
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
  bool verbose = false;
  bool help = false;
};

// Returns an error text for a command line that does not parse.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out);
int RunHuefire(int argc, char** argv);

}  // namespace hf
