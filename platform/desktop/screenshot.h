#pragma once
// Saves what the GL context has drawn (before the buffers are swapped) as a PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hf {

// The drawn picture as RGBA rows, top row first (alpha 255); empty for a zero size.
std::vector<uint8_t> ReadPicture(int width, int height);
// False, with the reason in `why`, when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file, int width, int height, std::string& why);

}  // namespace hf
