#pragma once
// What a downloaded picture's bytes say of it, read without any decoder: the
// format, the size its header states, and whether its file holds together
// (every PNG chunk inside the file, through IEND; JPEG markers that lead to a
// frame and a scan, with Huffman tables a decoder can hold). The phone build
// checks this before it hands a picture to the browser to decode.
#include <string>
#include <string_view>

#include "platform/net/picture_decoder.h"
#include "platform/net/picture_formats.h"

namespace hf {

struct PictureHeader {
  PictureFormat format = PictureFormat::Other;
  PictureSize size;
  // Interlaced, progressive or in several scans: a decoder holds the whole picture before any row is done.
  bool decodedWhole = false;
};

struct PictureHeaderRead {
  PictureHeader header;
  std::string error;  // empty when the header was read and the file holds together
};

PictureHeaderRead ReadPictureHeader(std::string_view bytes);

// Why the picture is refused before it is decoded at all (size, or a
// decoded-whole picture beyond the work limit); empty when it may be decoded.
std::string HeaderProblem(const PictureHeader& header);

}  // namespace hf
