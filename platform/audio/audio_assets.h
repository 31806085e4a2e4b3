#pragma once
// The run's audio assets: clips load on first use from <assets>/sounds/<name>.wav
// (their headers; the samples once a clip is to be heard), and the mixer group "GameSound" (mixer parameter
// "gameSound") is built in.
#include <filesystem>
#include <string_view>

namespace hf {

class Engine;

inline constexpr const char* kGameSoundGroup = "GameSound";
inline constexpr const char* kGameSoundParameter = "gameSound";

void RegisterAudioAssets(Engine& engine, const std::filesystem::path& assetDir);

// Clip names come from scene files and become file names: letters, digits, '_' and '-' only.
bool IsClipName(std::string_view name);

}  // namespace hf
