#pragma once
// What a JPEG's markers say before its first scan: the frame kind and how its
// components are scanned. Read without the decoder, so the memory a decode
// will need is known before it starts.
#include <optional>
#include <string_view>

namespace hf {

struct JpegLayout {
  int width = 0, height = 0;  // as the frame header states them
  bool progressive = false;
  int components = 0;  // in the frame
  int firstScanComponents = 0;
  // The decoder keeps every coefficient of the picture when it cannot finish in one scan.
  bool NeedsWholeCoefficients() const { return progressive || firstScanComponents < components; }
};

// Nothing when the markers do not lead to a frame header and a scan, or when a
// Huffman table on the way declares more codes than a table holds (a reader
// that trusts the count writes past its table).
std::optional<JpegLayout> ReadJpegLayout(std::string_view bytes);

}  // namespace hf
