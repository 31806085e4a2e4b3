#pragma once
// Saves what the GL context has drawn (before the buffers are swapped) as a PNG.
#include <filesystem>
#include <string>

namespace hf {

// False, with the reason in `why`, when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file, int width, int height, std::string& why);

}  // namespace hf
