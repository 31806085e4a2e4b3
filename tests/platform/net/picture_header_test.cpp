// The header read the phone build relies on before the browser decodes: what
// it finds in honest files, and the crafted ones it refuses without decoding.
#include "platform/net/picture_header.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/crafted_pictures.h"

namespace hf::test {
namespace {

// A well-formed file and what its header must yield. In the cases below decodedWhole is true for
// the interlaced PNG alone; HeaderProblem holds such pictures to a tighter size limit.
struct HeaderCase {
  const char* name;
  std::string bytes;
  PictureFormat format;
  PictureSize size;
  bool decodedWhole;
  friend std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.name; }
};

class PictureHeaderReadTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaderReadTest, FindsFormatSizeAndLayout) {
  const HeaderCase& c = GetParam();
  PictureHeaderRead read = ReadPictureHeader(c.bytes);
  // An empty error means the read succeeded. Stopping here on failure shows the reason instead of
  // a string of mismatched fields.
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.header.format, c.format);
  EXPECT_EQ(read.header.size, c.size);
  EXPECT_EQ(read.header.decodedWhole, c.decodedWhole);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Honest, PictureHeaderReadTest, ::testing::Values(
    HeaderCase{"Png",           GeneratedPng(37, 23),                   PictureFormat::Png,  {37, 23}, false},
    HeaderCase{"InterlacedPng", GeneratedPng(9, 7, true),               PictureFormat::Png,  {9, 7},   true},
    HeaderCase{"GreyPng",       EncodePng(5, 3, 1, Pattern(5, 3, 1)),   PictureFormat::Png,  {5, 3},   false},
    HeaderCase{"Jpeg",          EncodeJpeg(37, 5, Pattern(37, 5, 3)),   PictureFormat::Jpeg, {37, 5},  false}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

struct CraftedCase {
  // Also used as the generated test's name, so it must be unique and free of spaces and
  // punctuation.
  const char* name;
  std::string bytes;
  // Matched as a substring, so the wording around it may change. It must not be empty, since an
  // empty string is found in any text, even in the empty error of an accepted file.
  const char* says;  // part of the reason
  friend std::ostream& operator<<(std::ostream& out, const CraftedCase& c) { return out << c.name; }
};

class PictureHeaderRefusedTest : public ::testing::TestWithParam<CraftedCase> {};

TEST_P(PictureHeaderRefusedTest, IsRefusedBeforeAnyDecoderSeesIt) {
  PictureHeaderRead read = ReadPictureHeader(GetParam().bytes);
  // An accepted file has an empty error, where the search finds nothing, so this one check covers
  // both the refusal and its reason.
  EXPECT_NE(read.error.find(GetParam().says), std::string::npos) << read.error;
}

// Overwrites bytes in place, keeping the length, and leaves any chunk CRC as it was. The offset
// must lie within the string, or replace throws. In the palette case offset 24 is the bit depth,
// after 8 signature bytes, 8 of chunk length and type, and 4 each for width and height; the bytes
// set depth 16 with colour type 3, a pair PNG does not allow.
std::string WithBytes(std::string bytes, size_t at, std::string_view values) {
  return bytes.replace(at, values.size(), values);
}

// An IEND chunk has no data, so it is 4 bytes of length, 4 of type and 4 of CRC. The input must
// end with that chunk.
std::string WithoutIend(const std::string& png) { return png.substr(0, png.size() - 12); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Crafted, PictureHeaderRefusedTest, ::testing::Values(
    CraftedCase{"Empty",              "",                                  "not a PNG or JPEG"},
    CraftedCase{"Bmp",                "BM\x36\x00\x00\x00",                "not a PNG or JPEG"},
    CraftedCase{"Truncated",          TruncatedPng(),                      "claims"},
    CraftedCase{"EndsBeforeIend",     WithoutIend(GeneratedPng(8, 8)),     "ends before"},
    CraftedCase{"Claims512MiB",       PngWithChunkClaiming(512u << 20),    "IDAT chunk claims 536870912 bytes"},
    CraftedCase{"Claims2GiB",         PngWithChunkClaiming(2u << 30),      "IDAT chunk claims 2147483648 bytes"},
    CraftedCase{"Claims4GiBLess1",    PngWithChunkClaiming(0xFFFFFFFFu),   "claims"},
    CraftedCase{"NoImageData",        PngWithoutImageData(),               "no image data"},
    CraftedCase{"EmptyImageData",     PngWithoutImageData(true),           "no image data"},
    CraftedCase{"HeaderChunkMissing", PngHeaderOnly(8, 8).substr(0, 8) + PngChunk("IEND", ""), "header chunk"},
    CraftedCase{"SixteenBitPalette",  WithBytes(GeneratedPng(8, 8), 24, "\x10\x03"), "no valid layout"},
    CraftedCase{"Huffman257Codes",    JpegWithOversizedHuffmanTable(257),  "markers"},
    CraftedCase{"Huffman4080Codes",   JpegWithOversizedHuffmanTable(),     "markers"},
    CraftedCase{"JpegWithoutScan",    JpegHeaderOnly(8, 8),                "markers"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(PictureHeaderProblemTest, AWholeFileClaimingTooLargeASizeIsRefusedBySize) {
  // Reading and judging are separate steps: the read reports 5000x5000 without an error, and
  // HeaderProblem then turns the size down. A caller needs both to refuse such a file.
  PictureHeaderRead read = ReadPictureHeader(PngClaimingSize(5000, 5000));
  ASSERT_EQ(read.error, "");
  EXPECT_NE(HeaderProblem(read.header).find("5000x5000"), std::string::npos) << HeaderProblem(read.header);
}

// The side limit applies to both formats, and a zero side is refused too. A picture that must be
// decoded whole is also limited by its memory at 4 bytes a pixel: 1024 * 1024 * 4 is 4 MiB and
// passes, 2048 * 2048 * 4 is 16 MiB and does not. The first case shows that this second limit
// leaves other pictures alone.
TEST(PictureHeaderProblemTest, SizeAndWholeDecodesAreHeldToTheDesktopLimits) {
  struct Case {
    PictureHeader header;
    bool refused;
  };
  // clang-format off
  const Case cases[] = {
      {{PictureFormat::Png,  {kMaxPictureSide, kMaxPictureSide}, false}, false},  // scaled as it decodes
      {{PictureFormat::Png,  {kMaxPictureSide + 1, 1},           false}, true},
      {{PictureFormat::Jpeg, {0, 16},                            false}, true},
      {{PictureFormat::Png,  {1024, 1024},                       true},  false},  // 4 MiB decoded whole
      {{PictureFormat::Png,  {2048, 2048},                       true},  true},   // 16 MiB decoded whole
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.header.size.width) + "x" + std::to_string(c.header.size.height));
    // HeaderProblem returns an empty string for an acceptable header, so non-empty means refused.
    EXPECT_EQ(!HeaderProblem(c.header).empty(), c.refused) << HeaderProblem(c.header);
  }
}

// Every PNG the header read refuses the desktop decoder refuses too, so both builds agree.
TEST(PictureHeaderProblemTest, WhatTheHeaderRefusesTheDesktopDecoderRefuses) {
  // The samples are complete strings made by the helpers, and the list keeps them alive for the
  // whole loop.
  for (const std::string& bytes : {TruncatedPng(), PngWithChunkClaiming(1u << 30), PngWithoutImageData(),
                                   PngWithoutImageData(true), JpegWithOversizedHuffmanTable(257)}) {
    // Guards the comparison: if the header read began to accept a sample, the check below would no
    // longer say anything about the two agreeing.
    ASSERT_NE(ReadPictureHeader(bytes).error, "");
    EXPECT_FALSE(DecodePicture(bytes).picture);
  }
}

}  // namespace
}  // namespace hf::test
