/*
 * Reads a picture's format, size and structure from its bytes, then judges whether decoding may
 * start. ReadPictureHeader picks the PNG or JPEG reader by signature, and both return the same
 * kind of header, with an empty error on success. Size limits are not applied there: HeaderProblem
 * does that, so a caller needs both answers empty before it decodes.
 */
#include "platform/net/picture_header.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/net/jpeg_layout.h"

namespace hf {

namespace {

// Big-endian, as PNG stores its numbers; the caller makes sure four bytes are there.
uint32_t U32At(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Bit depths each PNG colour type allows.
bool ValidDepth(uint8_t colour, uint8_t depth) {
  switch (colour) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

PictureHeaderRead Unreadable(std::string why) { return {{}, "unreadable picture: " + std::move(why)}; }

PictureHeaderRead ReadPng(std::string_view bytes) {
  PictureHeaderRead read;
  read.header.format = PictureFormat::Png;
  size_t at = kPngSignature.size();
  bool first = true, imageData = false;
  for (;;) {
    // Twelve bytes are a chunk's length, type and checksum. Having them here also keeps the
    // subtraction below from wrapping.
    if (at + 12 > bytes.size()) return Unreadable("the file ends before its IEND chunk");
    uint32_t length = U32At(bytes, at);
    std::string_view type = bytes.substr(at + 4, 4);
    // A chunk claiming more than the file holds would have a decoder ask for that much memory.
    if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12)
      return Unreadable("its " + std::string(type) + " chunk claims " + std::to_string(length) + " bytes, " +
                        std::to_string(bytes.size() - at - 12) + " are left");
    std::string_view body = bytes.substr(at + 8, length);
    if (first) {
      // The fixed length of 13 is what makes the reads up to body[12] valid.
      if (type != "IHDR" || length != 13) return Unreadable("it does not start with a header chunk");
      auto depth = static_cast<uint8_t>(body[8]), colour = static_cast<uint8_t>(body[9]);
      // Compression and filter method must be 0, and interlace 0 or 1.
      if (!ValidDepth(colour, depth) || body[10] != 0 || body[11] != 0 || static_cast<uint8_t>(body[12]) > 1)
        return Unreadable("its header chunk names no valid layout");
      uint32_t width = U32At(body, 0), height = U32At(body, 4);
      // Wider than an int is larger than any accepted size; clamp so the message can still show it.
      read.header.size = {static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
                          static_cast<int>(std::min<uint32_t>(height, INT32_MAX))};
      read.header.decodedWhole = body[12] == 1;
      first = false;
    } else if (type == "IDAT") {
      // An empty IDAT chunk does not count as image data.
      imageData = imageData || length > 0;
    } else if (type == "IEND") {
      if (!imageData) return Unreadable("it has no image data");
      return read;
    }
    // Checksums are stepped over, not compared: the 13-byte header chunk at 8 puts the next chunk
    // at 33.
    at += 12 + length;
  }
}

PictureHeaderRead ReadJpeg(std::string_view bytes) {
  std::optional<JpegLayout> layout = ReadJpegLayout(bytes);
  if (!layout) return Unreadable("its markers do not lead to a frame and a scan");
  PictureHeaderRead read;
  read.header = {PictureFormat::Jpeg, {layout->width, layout->height}, layout->NeedsWholeCoefficients()};
  return read;
}

}  // namespace

PictureHeaderRead ReadPictureHeader(std::string_view bytes) {
  switch (FormatOf(bytes)) {
    case PictureFormat::Png: return ReadPng(bytes);
    case PictureFormat::Jpeg: return ReadJpeg(bytes);
    case PictureFormat::Other: break;
  }
  return {{}, kNotAPicture};
}

std::string HeaderProblem(const PictureHeader& header) {
  // Size goes first, so the byte count below works on sides from 1 to 4096. The work limit is
  // 11534336 bytes: an interlaced 1600x1600 picture (10240000) passes, a 2000x2000 one (16000000)
  // does not.
  if (auto problem = SizeProblem(header.size); !problem.empty()) return problem;
  if (header.decodedWhole && RgbaBytes(header.size) > kMaxDecodeWorkBytes)
    return "a " + std::to_string(header.size.width) + "x" + std::to_string(header.size.height) +
           " picture decoded whole needs more memory than a picture may take";
  return {};
}

}  // namespace hf
