/*
 * Walks a JPEG's marker segments up to the first scan header and gathers what the frame header
 * states. A Huffman segment that fails HuffmanTablesFit ends the walk with nothing, and returning
 * at the scan header leaves the compressed data unread.
 */
#include "platform/net/jpeg_layout.h"

#include <cstdint>

namespace hf {

namespace {

bool IsFrameMarker(uint8_t marker) {
  // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressive(uint8_t marker) { return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE; }

// Markers that stand alone, with no length after them.
bool HasNoLength(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

// A DHT segment's tables: each a class and id, sixteen code counts, and as many symbols.
bool HuffmanTablesFit(std::string_view segment) {
  auto byte = [&segment](size_t at) { return static_cast<uint8_t>(segment[at]); };
  size_t at = 0;
  while (at < segment.size()) {
    // Seventeen bytes are the class-and-id byte plus the sixteen counts; the class must be 0 or 1,
    // the id 0 to 3.
    if (at + 17 > segment.size() || (byte(at) >> 4) > 1 || (byte(at) & 0x0F) > 3) return false;
    size_t codes = 0;
    for (size_t i = 1; i <= 16; ++i) codes += byte(at + i);
    // The symbols, one byte per code, must lie in the segment too: counts adding up to 12 make a
    // table of 29 bytes.
    if (codes > 256 || at + 17 + codes > segment.size()) return false;
    at += 17 + codes;
  }
  return true;
}

}  // namespace

std::optional<JpegLayout> ReadJpegLayout(std::string_view bytes) {
  auto byte = [&bytes](size_t at) { return static_cast<uint8_t>(bytes[at]); };
  JpegLayout layout;
  bool frameSeen = false;
  size_t at = 2;  // after the start-of-image marker
  while (at + 1 < bytes.size()) {
    if (byte(at) != 0xFF) return std::nullopt;
    while (at + 1 < bytes.size() && byte(at + 1) == 0xFF) ++at;  // fill bytes
    if (at + 1 >= bytes.size()) return std::nullopt;
    uint8_t marker = byte(at + 1);
    at += 2;
    if (HasNoLength(marker)) continue;
    if (at + 2 > bytes.size()) return std::nullopt;
    // The length counts its own two bytes: 00 11 means 17, of which 15 are content, and adding it
    // to `at` lands on the next marker.
    size_t length = size_t{byte(at)} << 8 | byte(at + 1);
    if (length < 2 || at + length > bytes.size()) return std::nullopt;
    if (marker == 0xC4 && !HuffmanTablesFit(bytes.substr(at + 2, length - 2))) return std::nullopt;
    if (IsFrameMarker(marker)) {
      // The component count at offset 7 is the last byte read, so eight must be there.
      if (length < 8) return std::nullopt;
      frameSeen = true;
      layout.height = byte(at + 3) << 8 | byte(at + 4);
      layout.width = byte(at + 5) << 8 | byte(at + 6);
      layout.progressive = IsProgressive(marker);
      layout.components = byte(at + 7);
    } else if (marker == 0xDA) {
      if (!frameSeen || length < 3) return std::nullopt;
      layout.firstScanComponents = byte(at + 2);
      return layout;
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace hf
