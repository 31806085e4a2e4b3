/*
 * Reads the current framebuffer back from GL and turns it into a top-first, opaque picture, which
 * SaveScreenshot writes as a PNG. Needs a current GL context.
 */
#include "platform/desktop/screenshot.h"

#include "platform/gl/gl.h"
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hf {

std::vector<uint8_t> ReadPicture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
  // Rows must be packed tightly to match the buffer: an alignment of 8 would pad a 3-pixel row
  // from 12 to 16 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads bottom row first; pictures are stored top first.
  std::vector<uint8_t> flipped(pixels.size());
  // With height 3, output row 0 comes from GL row 2.
  for (int y = 0; y < height; ++y) std::copy_n(pixels.data() + (height - 1 - y) * row, row, flipped.data() + y * row);
  // Leftover framebuffer alpha would otherwise make parts of the picture see-through.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return flipped;
}

bool SaveScreenshot(const std::filesystem::path& file, int width, int height, std::string& why) {
  if (width <= 0 || height <= 0) {
    why = "nothing drawn";
    return false;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped = ReadPicture(width, height);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
    why = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace hf
