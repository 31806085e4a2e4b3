#include "platform/net/picture_decoder.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <ostream>

#include "platform/net/plain_server_test.h"

namespace hf {
namespace {

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::vector<uint8_t> Pattern(int width, int height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 % 251);
  return pixels;
}

std::string EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  std::string bytes;
  stbi_write_png_to_func(AppendBytes, &bytes, width, height, channels, pixels.data(), width * channels);
  return bytes;
}

std::string EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb) {
  std::string bytes;
  stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, 3, rgb.data(), 95);
  return bytes;
}

// A PNG signature and IHDR claiming the given size, with no pixel data behind it.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  bytes += std::string("\x08\x06\0\0\0", 5);
  bytes += std::string(4, '\0');  // CRC, which the decoder does not check
  return bytes;
}

// A JPEG start and frame header claiming the given size.
std::string JpegHeader(uint16_t width, uint16_t height) {
  std::string bytes("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  for (uint16_t value : {height, width}) bytes += {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
  bytes += std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
  return bytes;
}

TEST(PictureDecoderTest, DecodesPngPixelsExactly) {
  std::vector<uint8_t> pixels = Pattern(5, 3, 4);
  PictureResult result = DecodePicture(EncodePng(5, 3, 4, pixels));
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, 5);
  EXPECT_EQ(result.picture->height, 3);
  EXPECT_EQ(result.picture->rgba, pixels);
}

class PictureChannelsTest : public ::testing::TestWithParam<int> {};

// Grey, grey+alpha and RGB pictures all come out as RGBA.
TEST_P(PictureChannelsTest, EveryLayoutBecomesRgba) {
  int channels = GetParam();
  std::vector<uint8_t> pixels = Pattern(4, 2, channels);
  PictureResult result = DecodePicture(EncodePng(4, 2, channels, pixels));
  ASSERT_TRUE(result.picture) << result.error;
  ASSERT_EQ(result.picture->rgba.size(), 4u * 2 * 4);
  const uint8_t* first = result.picture->rgba.data();
  bool grey = channels <= 2;
  EXPECT_EQ(first[0], pixels[0]);
  EXPECT_EQ(first[1], grey ? pixels[0] : pixels[1]);
  EXPECT_EQ(first[3], channels == 2 ? pixels[1] : 255);
}

INSTANTIATE_TEST_SUITE_P(Channels, PictureChannelsTest, ::testing::Values(1, 2, 3));

TEST(PictureDecoderTest, DecodesJpeg) {
  std::vector<uint8_t> rgb(16 * 8 * 3, 0);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 220;  // solid red
  PictureResult result = DecodePicture(EncodeJpeg(16, 8, rgb));
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, 16);
  EXPECT_EQ(result.picture->height, 8);
  EXPECT_NEAR(result.picture->rgba[0], 220, 8);
  EXPECT_NEAR(result.picture->rgba[1], 0, 8);
  EXPECT_EQ(result.picture->rgba[3], 255);
}

TEST(PictureDecoderTest, LargestAllowedSideDecodes) {
  std::vector<uint8_t> pixels = Pattern(kMaxPictureSide, 1, 3);
  PictureResult result = DecodePicture(EncodePng(kMaxPictureSide, 1, 3, pixels));
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, kMaxPictureSide);
}

struct RefusedCase {
  const char* name;
  std::string bytes;
  friend std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }
};

class PictureRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PictureRefusedTest, IsRefusedWithAReason) {
  PictureResult result = DecodePicture(GetParam().bytes);
  EXPECT_FALSE(result.picture);
  EXPECT_FALSE(result.error.empty());
}

std::string TruncatedPng() {
  std::string png = EncodePng(64, 64, 4, Pattern(64, 64, 4));
  return png.substr(0, png.size() / 2);
}

std::string Bmp() {
  std::string bytes;
  std::vector<uint8_t> pixels = Pattern(2, 2, 3);
  stbi_write_bmp_to_func(AppendBytes, &bytes, 2, 2, 3, pixels.data());
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, PictureRefusedTest,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Text", "this is not a picture"},
                      RefusedCase{"PngSignatureThenJunk", std::string("\x89PNG\r\n\x1a\n", 8) + "junk junk junk"},
                      RefusedCase{"TruncatedPng", TruncatedPng()},
                      RefusedCase{"PngClaiming5000x5000", PngHeader(5000, 5000)},
                      RefusedCase{"PngTooWide", PngHeader(kMaxPictureSide + 1, 1)},
                      RefusedCase{"PngTooTall", PngHeader(1, kMaxPictureSide + 1)},
                      RefusedCase{"PngZeroSized", PngHeader(0, 0)},
                      RefusedCase{"JpegClaiming5000x5000", JpegHeader(5000, 5000)},
                      RefusedCase{"JpegHeaderOnly", JpegHeader(8, 8)},
                      RefusedCase{"BmpIsNotAccepted", Bmp()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecoderTest, OversizeIsRefusedBeforeDecoding) {
  PictureResult result = DecodePicture(PngHeader(5000, 5000));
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
  EXPECT_EQ(std::vector<uint8_t>(lastPixel, lastPixel + 4), (std::vector<uint8_t>{80, 80, 200, 255}));
}

TEST_F(DownloadedPictureTest, DownloadedNonPictureDoesNotDecode) {
  HttpClient client;
  auto request = Fetch(client, Url("/not-a-picture"), HttpBodyKind::Picture);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_FALSE(DecodePicture(request->Body()).picture);
}

}  // namespace
}  // namespace hf
