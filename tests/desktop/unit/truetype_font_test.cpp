/*
 * Checks text layout by measuring the coverage bitmap that Lay returns rather than comparing it
 * with stored pictures. The fixture loads a fresh font for each test, so the glyph count starts
 * anew every time. Sizes are compared with a one-line layout of the same font, which keeps most
 * expectations free of exact font metrics. The last tests cover unreadable font files and UTF-8
 * decoding.
 */
#include "platform/gl/truetype_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/gl/text_cache.h"

namespace hf {
namespace {

// Columns of the laid-out text that hold any ink.
std::pair<int, int> InkColumns(const TextCoverage& c) {
  // Without ink the result is {width, -1}, so a last column of 0 or more proves something was
  // drawn.
  int first = c.width, last = -1;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (c.alpha[static_cast<size_t>(y) * c.width + x] > 128) first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

class TrueTypeFontTest : public ::testing::Test {
 protected:
  TrueTypeFont font{kUiFontFile};
};

TEST_F(TrueTypeFontTest, LaysOutOneLineWithInkAndTheFontsHeight) {
  ASSERT_EQ(font.problem(), "");
  TextCoverage c = font.Lay("PLAY", 40, 0, TextAlign::Center);
  EXPECT_GT(c.width, 60);
  EXPECT_GE(c.height, 40);
  EXPECT_LT(c.height, 60);
  EXPECT_GE(InkColumns(c).second, 0);
}

TEST_F(TrueTypeFontTest, WrapsBetweenWordsAndKeepsALongWordWhole) {
  TextCoverage one = font.Lay("one two three", 30, 0, TextAlign::Left);
  // Seven tenths of the full width cannot hold all three words but should hold them in two lines,
  // hence exactly double height.
  TextCoverage wrapped = font.Lay("one two three", 30, one.width * 7 / 10, TextAlign::Left);
  EXPECT_EQ(wrapped.height, one.height * 2);
  TextCoverage longWord = font.Lay("unbreakable", 30, 10, TextAlign::Left);
  EXPECT_EQ(longWord.height, one.height);
  EXPECT_EQ(font.Lay("a\nb\nc", 30, 0, TextAlign::Left).height, one.height * 3);
}

TEST_F(TrueTypeFontTest, AlignmentPlacesShortLinesLeftCentreOrRight) {
  const std::string text = "a wide first line\ni";
  auto lastLineInk = [&](TextAlign a) {
    TextCoverage c = font.Lay(text, 30, 0, a);
    // Both lines are equally tall, so the second half of the row-by-row bytes is the lower line,
    // the lone "i".
    TextCoverage lower{c.width, c.height / 2, {c.alpha.begin() + (c.alpha.size() / 2), c.alpha.end()}};
    return std::make_pair(InkColumns(lower), c.width);
  };
  auto [left, width] = lastLineInk(TextAlign::Left);
  auto centre = lastLineInk(TextAlign::Center).first;
  auto right = lastLineInk(TextAlign::Right).first;
  EXPECT_LT(left.first, 8);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, width / 2.0, 8);
  EXPECT_GT(right.second, width - 8);
}

TEST_F(TrueTypeFontTest, NothingForEmptyTextsOrSizes) {
  EXPECT_EQ(font.Lay("", 30, 0, TextAlign::Left).width, 0);
  EXPECT_EQ(font.Lay("x", 0, 0, TextAlign::Left).width, 0);
}

TEST_F(TrueTypeFontTest, GlyphsAreBakedOncePerSize) {
  font.Lay("aaaa", 30, 0, TextAlign::Left);
  // Only "a" is laid out, so repeating it at size 30 adds nothing and size 31 adds exactly one
  // glyph.
  size_t baked = font.glyphCount();
  font.Lay("aa", 30, 0, TextAlign::Left);
  EXPECT_EQ(font.glyphCount(), baked);
  font.Lay("aa", 31, 0, TextAlign::Left);
  EXPECT_EQ(font.glyphCount(), baked + 1);
}

TEST(TrueTypeFontFile, AMissingOrBrokenFontSaysWhy) {
  // The real font cut short: its table directory points past the end.
  const char* tmp = std::getenv("HF_TEST_TMP");
  std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  std::ifstream in(kUiFontFile, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // font opens it.
  std::ofstream(dir / "cut.ttf", std::ios::binary) << head;
  EXPECT_NE(TrueTypeFont((dir / "cut.ttf").string()).problem(), "");
  EXPECT_NE(TrueTypeFont("/nonexistent/font.ttf").problem(), "");
  EXPECT_NE(TrueTypeFont("/etc/hostname").problem(), "");
  EXPECT_EQ(TrueTypeFont("/etc/hostname").Lay("x", 20, 0, TextAlign::Left).width, 0);
}

TEST(DecodeUtf8, ReadsMultiByteAndReplacesBrokenSequences) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), std::u32string(U"a\u00E9\u20AC"));
  EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(U"\uFFFD"));
  EXPECT_EQ(DecodeUtf8("\xFFz"), std::u32string(U"\uFFFDz"));
  // E2 needs a continuation byte but meets 28, a plain "(", which must survive; the stray A1 then
  // gets its own replacement.
  EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1"), std::u32string(U"\uFFFD(\uFFFD"));
}

}  // namespace
}  // namespace hf
