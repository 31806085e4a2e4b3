#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hf::sounds {

inline constexpr std::size_t kWavHeaderBytes = 44;

// 16-bit mono PCM as a canonical WAV file: a 44-byte header, then the samples.
std::string EncodeMonoWav(const std::vector<int16_t>& samples, int sampleRate);

bool WriteMonoWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace hf::sounds
