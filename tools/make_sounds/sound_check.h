#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hf::sounds {

// Whether `file` holds these samples as WriteMonoWav writes them. A sample may
// be off by one step: maths libraries differ in their last bit.
bool MatchesFile(const std::filesystem::path& file, const std::vector<int16_t>& samples, int sampleRate,
                 std::string& problem);

}  // namespace hf::sounds
