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

// What a WAV file holds, from its chunks' headers.
struct WavInfo {
  int sampleRate;
  int channels;
  std::size_t frames;
};
// Checks a file as ReadWav does, without decoding its samples: a sound's length
// is known long before (and, headless, without) anyone hearing it.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string* error);

}  // namespace hf
