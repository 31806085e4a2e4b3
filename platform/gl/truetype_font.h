#pragma once
// Texts drawn from a TrueType font with stb_truetype, the same in the window
// and the phone build: glyph coverage is baked once per pixel size and
// character into a glyph atlas, and a text's lines are put together from it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/text.h"

namespace hf {

// Coverage (0..255) of a laid-out text, rows top first.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

class TrueTypeFont {
 public:
  // Without a readable font, `problem()` says why and nothing is drawn.
  explicit TrueTypeFont(const std::string& fontFile);
  ~TrueTypeFont();
  TrueTypeFont(const TrueTypeFont&) = delete;
  TrueTypeFont& operator=(const TrueTypeFont&) = delete;

  const std::string& problem() const { return problem_; }
  // Lines break at '\n' and, with a wrap width (pixels, 0 for none), between
  // words that would pass it; a word longer than the width stays whole.
  // Empty for an empty text or a pixel size below 1.
  TextCoverage Lay(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign alignment);
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Glyph {
    int width = 0, height = 0, xoff = 0, yoff = 0;
    float advance = 0;
    std::vector<uint8_t> coverage;
  };
  struct Face;
  const Glyph& GlyphFor(char32_t codepoint, int pixelSize);
  float LineWidth(const std::u32string& line, int pixelSize);

  std::unique_ptr<Face> face_;
  std::string problem_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
};

// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace hf
