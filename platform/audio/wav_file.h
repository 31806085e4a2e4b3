#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hf {

// Uncompressed sound: 16-bit samples, channels interleaved.
struct PcmClip {
  int sampleRate;
  int channels;
  std::vector<int16_t> samples;
};

inline constexpr std::uintmax_t kMaxWavFileBytes = 16 * 1024 * 1024;

// Reads a RIFF/WAVE file of 16-bit PCM, at most kMaxWavFileBytes. On failure
// returns nothing and, when `error` is given, stores "<file>: <problem>" there.
std::optional<PcmClip> ReadWav(const std::filesystem::path& file, std::string* error);

}  // namespace hf
