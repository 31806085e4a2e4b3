#pragma once
// Pictures made byte by byte for the decoder's tests and the fuzz seeds:
// well-formed PNGs of any size (plain or interlaced) made without holding the
// pixels, a JPEG from stb, and hostile files no honest encoder writes.
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hf::test {

inline void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

inline std::vector<uint8_t> Pattern(int width, int height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 % 251);
  return pixels;
}

inline std::string EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  std::string bytes;
  stbi_write_png_to_func(AppendBytes, &bytes, width, height, channels, pixels.data(), width * channels);
  return bytes;
}

inline std::string EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, int quality = 95) {
  std::string bytes;
  stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, 3, rgb.data(), quality);
  return bytes;
}

inline void PutU32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline std::string PngChunk(const std::string& type, const std::string& body) {
  std::string chunk;
  PutU32(chunk, static_cast<uint32_t>(body.size()));
  chunk += type + body;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
  PutU32(chunk, static_cast<uint32_t>(crc));
  return chunk;
}

inline std::string PngIhdr(uint32_t width, uint32_t height, bool interlaced) {
  std::string body;
  PutU32(body, width);
  PutU32(body, height);
  body += std::string("\x08\x06\x00\x00", 4);  // 8-bit RGBA, deflate, adaptive filters
  body += static_cast<char>(interlaced ? 1 : 0);
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", body);
}

// The RGBA colour of pixel (x, y) in the generated PNGs.
inline uint32_t GeneratedPixel(uint32_t x, uint32_t y) {
  return (x * 7 & 0xFF) << 24 | (y * 5 & 0xFF) << 16 | ((x ^ y) & 0xFF) << 8 | 0xFF;
}

inline uint32_t FlatPixel(uint32_t, uint32_t) { return 0x3366CCFF; }

// A well-formed RGBA PNG, its rows deflated one at a time; Adam7 when interlaced.
inline std::string GeneratedPng(uint32_t width, uint32_t height, bool interlaced = false,
                                uint32_t (*pixel)(uint32_t, uint32_t) = GeneratedPixel, int level = 1) {
  static const int kStartX[7] = {0, 4, 0, 2, 0, 1, 0}, kStartY[7] = {0, 0, 4, 0, 2, 0, 1};
  static const int kStepX[7] = {8, 8, 4, 4, 2, 2, 1}, kStepY[7] = {8, 8, 8, 4, 4, 2, 2};
  z_stream z{};
  deflateInit(&z, level);
  std::string idat, row;
  std::vector<unsigned char> out(1 << 16);
  auto feed = [&](const std::string& bytes, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  };
  for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    uint32_t x0 = interlaced ? kStartX[pass] : 0, y0 = interlaced ? kStartY[pass] : 0;
    uint32_t dx = interlaced ? kStepX[pass] : 1, dy = interlaced ? kStepY[pass] : 1;
    if (x0 >= width) continue;
    for (uint32_t y = y0; y < height; y += dy) {
      row.assign(1, '\0');  // filter: none
      for (uint32_t x = x0; x < width; x += dx) PutU32(row, pixel(x, y));
      feed(row, Z_NO_FLUSH);
    }
  }
  feed({}, Z_FINISH);
  deflateEnd(&z);
  return PngIhdr(width, height, interlaced) + PngChunk("IDAT", idat) + PngChunk("IEND", "");
}

// One colour, packed as tightly as deflate can: a large picture in a small file.
inline std::string FlatPng(uint32_t width, uint32_t height) { return GeneratedPng(width, height, false, FlatPixel, 9); }

// A well-formed PNG signature and header claiming the size, with no pixels behind it.
inline std::string PngHeaderOnly(uint32_t width, uint32_t height) { return PngIhdr(width, height, false); }

// A JPEG start and frame header claiming the given size.
inline std::string JpegHeaderOnly(uint16_t width, uint16_t height) {
  std::string bytes("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  for (uint16_t value : {height, width}) bytes += {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
  bytes += std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
  return bytes;
}

// A real JPEG with a Huffman table inserted before its frame that declares
// `codes` codes (more than the 256 a table can hold), every symbol byte present.
inline std::string JpegWithOversizedHuffmanTable(int codes = 16 * 255) {
  std::string jpeg = EncodeJpeg(16, 16, Pattern(16, 16, 3));
  std::string table;
  table += '\x00';  // DC table 0
  int left = codes;
  for (int length = 0; length < 16; ++length) {
    int count = left > 255 ? 255 : left;
    table += static_cast<char>(count);
    left -= count;
  }
  table += std::string(static_cast<size_t>(codes), '\x01');
  size_t segment = table.size() + 2;
  std::string dht =
      std::string("\xFF\xC4", 2) + static_cast<char>(segment >> 8) + static_cast<char>(segment & 0xFF) + table;
  return jpeg.substr(0, 2) + dht + jpeg.substr(2);
}

// A real PNG whose image data chunk claims `length` bytes: a decoder that
// trusts the claim asks for that much memory before it reads any.
inline std::string PngWithChunkClaiming(uint32_t length) {
  std::string png = GeneratedPng(8, 8);
  std::string claim;
  PutU32(claim, length);
  size_t idat = png.find("IDAT") - 4;
  return png.replace(idat, 4, claim);
}

// The first half of a real PNG.
inline std::string TruncatedPng() {
  std::string png = EncodePng(64, 64, 4, Pattern(64, 64, 4));
  return png.substr(0, png.size() / 2);
}

// A PNG that holds together but claims the size: a few bytes of image data and an end.
inline std::string PngClaimingSize(uint32_t width, uint32_t height) {
  return PngIhdr(width, height, false) + PngChunk("IDAT", std::string("\x78\x01\x01\x00\x00\xff\xff", 7)) +
         PngChunk("IEND", "");
}

// A PNG header and its end, with no image data chunk between (or an empty one).
inline std::string PngWithoutImageData(bool emptyChunk = false) {
  return PngIhdr(8, 8, false) + (emptyChunk ? PngChunk("IDAT", "") : "") + PngChunk("IEND", "");
}

}  // namespace hf::test
