/*
 * Checks that DecodePicture turns PNG and JPEG bytes into a width, a height and packed RGBA
 * pixels, or else leaves the picture empty and gives a reason. Good inputs are encoded in memory
 * from known pixels, so the output can be compared with its source; bad ones go through one
 * parameterised test that asks for a refusal with some error text. The last tests pass the body of
 * an HTTP download to the same call, and keep the fetch succeeding apart from the bytes being a
 * picture.
 */
#include "platform/net/picture_decoder.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/net/plain_server_test.h"
#include "support/crafted_pictures.h"

namespace hf {
namespace {

using test::EncodeJpeg;
using test::EncodePng;
using test::Pattern;

TEST(PictureDecoderTest, DecodesPngPixelsExactly) {
  std::vector<uint8_t> pixels = Pattern(5, 3, 4);
  PictureResult result = DecodePicture(EncodePng(5, 3, 4, pixels));
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, 5);
  EXPECT_EQ(result.picture->height, 3);
  // PNG is lossless and the source already has four channels, so all 5 * 3 * 4 = 60 bytes must
  // match, row order included.
  EXPECT_EQ(result.picture->rgba, pixels);
}

class PictureChannelsTest : public ::testing::TestWithParam<int> {};

// Grey, grey+alpha and RGB pictures all come out as RGBA.
TEST_P(PictureChannelsTest, EveryLayoutBecomesRgba) {
  int channels = GetParam();
  std::vector<uint8_t> pixels = Pattern(4, 2, channels);
  PictureResult result = DecodePicture(EncodePng(4, 2, channels, pixels));
  ASSERT_TRUE(result.picture) << result.error;
  // Four bytes a pixel whatever the source had: 4 * 2 * 4 = 32. Asserted first, because the reads
  // below index into this buffer.
  ASSERT_EQ(result.picture->rgba.size(), 4u * 2 * 4);
  const uint8_t* first = result.picture->rgba.data();
  bool grey = channels <= 2;
  EXPECT_EQ(first[0], pixels[0]);
  // A grey source has one colour byte, which is repeated into green; an RGB source keeps its own
  // second byte.
  EXPECT_EQ(first[1], grey ? pixels[0] : pixels[1]);
  // With two channels the second source byte is alpha. Layouts without alpha must come out opaque.
  EXPECT_EQ(first[3], channels == 2 ? pixels[1] : 255);
}

// Four channels are left to the exact-pixel test above.
INSTANTIATE_TEST_SUITE_P(Channels, PictureChannelsTest, ::testing::Values(1, 2, 3));

TEST(PictureDecoderTest, DecodesJpeg) {
  std::vector<uint8_t> rgb(16 * 8 * 3, 0);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 220;  // solid red
  PictureResult result = DecodePicture(EncodeJpeg(16, 8, rgb));
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, 16);
  EXPECT_EQ(result.picture->height, 8);
  // JPEG is lossy, so colours may drift by up to 8 levels; alpha is not stored in the file and
  // must be exactly 255.
  EXPECT_NEAR(result.picture->rgba[0], 220, 8);
  EXPECT_NEAR(result.picture->rgba[1], 0, 8);
  EXPECT_EQ(result.picture->rgba[3], 255);
}

// The limit is inclusive: a side of kMaxPictureSide decodes, and the refused cases below start one
// pixel beyond it. A height of 1 keeps the picture small.
TEST(PictureDecoderTest, LargestAllowedSideDecodes) {
  std::vector<uint8_t> pixels = Pattern(kMaxPictureSide, 1, 3);
  PictureResult result = DecodePicture(EncodePng(kMaxPictureSide, 1, 3, pixels));
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, kMaxPictureSide);
}

struct RefusedCase {
  const char* name;
  std::string bytes;
  // Lets a failing test print the case's name instead of its raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }
};

class PictureRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PictureRefusedTest, IsRefusedWithAReason) {
  PictureResult result = DecodePicture(GetParam().bytes);
  EXPECT_FALSE(result.picture);
  EXPECT_FALSE(result.error.empty());
}

std::string BadChecksumPng() {
  std::string png = EncodePng(4, 4, 4, Pattern(4, 4, 4));
  // The signature takes 8 bytes, the chunk's length and type 8 more and its data 13, so the CRC
  // starts at 8 + 8 + 13 = 29. XOR with a nonzero value is sure to change the byte, while the size
  // and layout fields stay valid.
  png[29] = static_cast<char>(png[29] ^ 0x55);  // inside the header chunk's CRC
  return png;
}

// A well-formed 2x2 picture, so its refusal is about the format and not about damage.
std::string Bmp() {
  std::string bytes;
  std::vector<uint8_t> pixels = Pattern(2, 2, 3);
  stbi_write_bmp_to_func(test::AppendBytes, &bytes, 2, 2, 3, pixels.data());
  return bytes;
}

// The names become part of the test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Refused, PictureRefusedTest,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Text", "this is not a picture"},
                      RefusedCase{"PngSignatureThenJunk", std::string("\x89PNG\r\n\x1a\n", 8) + "junk junk junk"},
                      RefusedCase{"TruncatedPng", test::TruncatedPng()},
                      RefusedCase{"PngClaimingA2GiBChunk", test::PngWithChunkClaiming(2u << 30)},
                      RefusedCase{"PngWithoutImageData", test::PngWithoutImageData()},
                      RefusedCase{"PngClaiming5000x5000", test::PngHeaderOnly(5000, 5000)},
                      RefusedCase{"PngTooWide", test::PngHeaderOnly(kMaxPictureSide + 1, 1)},
                      RefusedCase{"PngTooTall", test::PngHeaderOnly(1, kMaxPictureSide + 1)},
                      RefusedCase{"PngZeroSized", test::PngHeaderOnly(0, 0)},
                      RefusedCase{"JpegClaiming5000x5000", test::JpegHeaderOnly(5000, 5000)},
                      RefusedCase{"JpegHeaderOnly", test::JpegHeaderOnly(8, 8)}, RefusedCase{"BmpIsNotAccepted", Bmp()},
                      RefusedCase{"JpegWithMoreThan256HuffmanCodes", test::JpegWithOversizedHuffmanTable()},
                      RefusedCase{"JpegWith257HuffmanCodes", test::JpegWithOversizedHuffmanTable(257)},
                      RefusedCase{"PngWithBadHeaderChecksum", BadChecksumPng()}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PictureDecoderTest, OversizeIsRefusedBeforeDecoding) {
  PictureResult result = DecodePicture(test::PngHeaderOnly(5000, 5000));
  // A header-only file would fail for its missing image data as well; finding the size in the
  // reason shows that the size check came first.
  EXPECT_NE(result.error.find("5000x5000"), std::string::npos) << result.error;
}

using DownloadedPictureTest = test::PlainServerTest;

TEST_F(DownloadedPictureTest, DownloadedPngDecodes) {
  HttpClient client;
  auto request = Fetch(client, Url("/picture.png"), HttpBodyKind::Picture);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  PictureResult result = DecodePicture(request->Body());
  ASSERT_TRUE(result.picture) << result.error;
  ASSERT_EQ(result.picture->width, 3);
  ASSERT_EQ(result.picture->height, 2);
  // The server paints pixel (x, y) as (40x, 80y, 200, 255).
  const uint8_t* lastPixel = &result.picture->rgba[(1 * 3 + 2) * 4];
  // The pixel is x = 2, y = 1, at byte (1 * 3 + 2) * 4 = 20 of 24, and so is painted (40 * 2, 80 *
  // 1, 200, 255).
  EXPECT_EQ(std::vector<uint8_t>(lastPixel, lastPixel + 4), (std::vector<uint8_t>{80, 80, 200, 255}));
}

TEST_F(DownloadedPictureTest, DownloadedNonPictureDoesNotDecode) {
  HttpClient client;
  auto request = Fetch(client, Url("/not-a-picture"), HttpBodyKind::Picture);
  // The fetch succeeds even though a picture was asked for and the body is not one; it is decoding
  // that finds out.
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_FALSE(DecodePicture(request->Body()).picture);
}

}  // namespace
}  // namespace hf
