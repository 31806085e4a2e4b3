// Large downloaded pictures are scaled to their slot while they decode, and
// the pictures kept stay within the budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "platform/net/picture_budget.h"
#include "platform/net/picture_decoder.h"
#include "platform/net/texture_from_picture.h"
#include "support/crafted_pictures.h"
#include "support/engine_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (g++ ships no header for them).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* block);
}
#define HF_COUNTS_HEAP 1
#endif

namespace hf {
namespace {

using test::GeneratedPixel;
using test::GeneratedPng;

// Peak heap use while a block runs, from the sanitizer's allocation hooks.
class HeapPeak {
 public:
  // Tells callers whether the figure from During means anything; without the sanitizer hooks it is
  // a constant 0, which would pass an upper limit without proving one.
  static bool Available() {
#ifdef HF_COUNTS_HEAP
    return true;
#else
    return false;
#endif
  }
  // Runs body once in either build. With the hooks it returns the highest number of bytes that
  // were allocated and not yet freed since body began; memory held before the call is not counted.
  template <class Body>
  static size_t During(Body body) {
#ifdef HF_COUNTS_HEAP
    // A function static, so calling this instantiation again does not register the hooks a second
    // time.
    static bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    (void)installed;
    // Both counters are cleared before counting_ goes up, so the hooks never add to figures left
    // by an earlier run.
    live_ = 0;
    peak_ = 0;
    counting_ = true;
    body();
    counting_ = false;
    return peak_;
#else
    body();
    return 0;
#endif
  }

 private:
#ifdef HF_COUNTS_HEAP
  // Once installed, the hooks stay for the rest of the process, so each must return early while
  // nothing is being measured.
  static void OnMalloc(const volatile void*, size_t size) {
    if (!counting_) return;
    live_ += size;
    peak_ = std::max(peak_.load(), live_.load());
  }
  static void OnFree(const volatile void* block) {
    // body may free blocks that were allocated before counting began. The min stops live_ from
    // wrapping below zero: with 100 bytes live, freeing an older 4096-byte block takes off 100 and
    // leaves 0.
    if (counting_) live_ -= std::min(live_.load(), __sanitizer_get_allocated_size(block));
  }
#endif
  // Atomic because the hooks run on whichever thread allocates or frees.
  static inline std::atomic<bool> counting_{false};
  static inline std::atomic<size_t> live_{0}, peak_{0};
};

struct FitCase {
  PictureSize picture;
  PictureFit fit;
  PictureSize expected;
};

// The sides are cut independently, so the aspect ratio is not kept: 300x4000 in a 640x200 slot
// becomes 300x200, its width untouched. A slot side of zero or less still gives one pixel, so the
// result is never empty.
class FitInsideTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitInsideTest, CutsEachSideToTheSlotAndNeverEnlarges) {
  EXPECT_EQ(FitInside(GetParam().picture, GetParam().fit), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, FitInsideTest,
                         ::testing::Values(FitCase{{100, 50}, {200, 200}, {100, 50}},  // already fits
                                           FitCase{{4096, 4096}, {200, 200}, {200, 200}},
                                           FitCase{{4096, 4096}, {640, 200}, {640, 200}},  // stretched in the slot anyway
                                           FitCase{{300, 4000}, {640, 200}, {300, 200}},
                                           FitCase{{50, 50}, {0, -3}, {1, 1}}));           // a slot of nothing
// clang-format on

TEST(PictureScalingTest, A4096SquarePngDecodesIntoItsSlotWithoutItsFullSizeInMemory) {
  // Built outside During, so the encoded file and the work of making it stay out of the measured
  // peak.
  std::string png = GeneratedPng(4096, 4096);
  PictureResult result;
  size_t peak = HeapPeak::During([&] { result = DecodePicture(png, {256, 256}); });
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, 256);
  EXPECT_EQ(result.picture->height, 256);
  // Decoded whole it would take 64 MiB.
  if (HeapPeak::Available()) {
    // The limit is 2 MiB. The scaled result takes 256 * 256 * 4 bytes, which is 256 KiB, so the
    // rest is room for the decoder's working memory but far too little for the whole picture.
    EXPECT_LT(peak, size_t{2} << 20) << "peak heap " << peak;
  }
}

// Neither 37 nor 23 is a multiple of 8, so the 8x8 interlacing pattern is cut off at the right and
// bottom edges, where placing pixels is easiest to get wrong.
TEST(PictureScalingTest, AnInterlacedPngDecodesLikeAPlainOne) {
  PictureResult plain = DecodePicture(GeneratedPng(37, 23, false));
  PictureResult interlaced = DecodePicture(GeneratedPng(37, 23, true));
  ASSERT_TRUE(plain.picture) << plain.error;
  ASSERT_TRUE(interlaced.picture) << interlaced.error;
  EXPECT_EQ(interlaced.picture->rgba, plain.picture->rgba);
  // The last pixel, at x 36 and y 22: (22 * 37 + 36) * 4 = 3400, the start of the final four bytes
  // out of 3404. Comparing the two decodes alone would miss an error common to both.
  const uint8_t* last = &plain.picture->rgba[(22 * 37 + 36) * 4];
  // Packs the four bytes with red on top, the layout in which GeneratedPixel gives its colour.
  EXPECT_EQ(uint32_t{last[0]} << 24 | uint32_t{last[1]} << 16 | uint32_t{last[2]} << 8 | last[3],
            GeneratedPixel(36, 22));
}

TEST(PictureScalingTest, AnInterlacedPngTooLargeToHoldWholeIsRefused) {
  // An interlaced file delivers its rows over several passes, so it can't be averaged down row by
  // row like the plain 4096 square above. The error has to name the reason.
  PictureResult result = DecodePicture(GeneratedPng(4096, 4096, true), {256, 256});
  EXPECT_FALSE(result.picture);
  EXPECT_NE(result.error.find("interlaced"), std::string::npos) << result.error;
}

TEST(PictureScalingTest, ScalingAveragesTheCoveredPixels) {
  // Left half opaque white, right half transparent: two output pixels.
  std::vector<uint8_t> pixels(4 * 2 * 4, 0);
  // Fills all four channels of columns 0 and 1 in both rows; columns 2 and 3 stay zero.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) std::fill_n(&pixels[(y * 4 + x) * 4], 4, 255);
  PictureResult result = DecodePicture(test::EncodePng(4, 2, 4, pixels), {2, 1});
  ASSERT_TRUE(result.picture) << result.error;
  // Each output pixel covers a 2x2 block of equal pixels, so the averages are exact. Any mixing
  // across the middle would show up as values between 0 and 255.
  EXPECT_EQ(result.picture->rgba, (std::vector<uint8_t>{255, 255, 255, 255, 0, 0, 0, 0}));
}

TEST(PictureScalingTest, ALargeJpegIsScaledIntoItsSlot) {
  std::vector<uint8_t> rgb(1024 * 512 * 3, 0);
  // Starts at 2, the blue byte of the first RGB triple, and steps over whole triples.
  for (size_t i = 2; i < rgb.size(); i += 3) rgb[i] = 200;  // solid blue
  PictureResult result = DecodePicture(test::EncodeJpeg(1024, 512, rgb), {100, 100});
  ASSERT_TRUE(result.picture) << result.error;
  EXPECT_EQ(result.picture->width, 100);
  EXPECT_EQ(result.picture->height, 100);
  // JPEG is lossy, so the blue value is only expected to be close to 200.
  EXPECT_NEAR(result.picture->rgba[2], 200, 8);
  // The output has four bytes a pixel although the JPEG was encoded from three.
  EXPECT_EQ(result.picture->rgba.size(), 100u * 100 * 4);
}

TEST(PictureScalingTest, APictureLargerThanTheRoomLeftIsRefused) {
  // The third value is the room in bytes. The picture needs 64 * 64 * 4 = 16384 and gets 16383, so
  // this checks the limit to the byte.
  PictureResult result = DecodePicture(GeneratedPng(64, 64), {64, 64, 64 * 64 * 4 - 1});
  EXPECT_FALSE(result.picture);
  EXPECT_NE(result.error.find("free"), std::string::npos) << result.error;
}

class PictureBudgetTest : public test::EngineFixture {};

// The charge belongs to the texture and not to one pointer: dropping first changes nothing while
// copy still holds it, and dropping copy gives all 1048576 bytes back.
TEST_F(PictureBudgetTest, KeptPicturesCountUntilTheirLastHolderLetsGo) {
  PictureBudget& budget = engine().Get<PictureBudget>();
  std::string png = GeneratedPng(512, 512);
  auto first = DecodeTexture(png, "a", {}, &budget);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(budget.Used(), 512u * 512 * 4);
  auto copy = first;
  first.reset();
  EXPECT_EQ(budget.Used(), 512u * 512 * 4);
  copy.reset();
  EXPECT_EQ(budget.Used(), 0u);
}

TEST_F(PictureBudgetTest, PicturesBeyondTheBudgetAreRefused) {
  PictureBudget& budget = engine().Get<PictureBudget>();
  std::string png = GeneratedPng(1024, 1024);  // 4 MiB each once decoded
  std::vector<std::shared_ptr<Texture>> kept;
  for (int i = 0; i < 10; ++i)
    if (auto texture = DecodeTexture(png, "p", {}, &budget)) kept.push_back(texture);
  // The division rounds down to the number of whole 4 MiB pictures that fit, so a picture that
  // would fit only partly must be refused.
  EXPECT_EQ(kept.size(), kPictureBudgetBytes / (size_t{4} << 20));
  // Makes sure that some of the ten attempts really were refused; with a budget of 40 MiB or more
  // this test would need more attempts.
  EXPECT_LT(kept.size(), 10u);
  EXPECT_LE(budget.Used(), kPictureBudgetBytes);
  kept.clear();
  EXPECT_NE(DecodeTexture(png, "p", {}, &budget), nullptr) << "freed room is usable again";
}

}  // namespace
}  // namespace hf
