/*
 * Loads a TrueType font into memory and lays UTF-8 text out into one 8-bit coverage image. The
 * constructor checks the file before stb_truetype parses it, and sets face_ only on success; Lay
 * returns an empty result without it. Lay decodes the text, splits it into lines, measures them
 * and then copies glyphs in, with both the measuring and the copying going through GlyphFor. That
 * cache is keyed by pixel size and code point and keeps its glyphs for the font's lifetime.
 */
#include "platform/gl/truetype_font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#ifdef __EMSCRIPTEN__
#define STB_TRUETYPE_IMPLEMENTATION  // Debian's libstb is a host library; the browser build compiles its own
#endif
#include <stb/stb_truetype.h>

namespace hf {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr size_t kMaxFontBytes = 64 << 20;

// Big-endian, as font files store numbers. The caller makes sure that at + 3 is inside the buffer.
uint32_t ReadU32(const std::vector<unsigned char>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// stb_truetype trusts the file's table directory; a file that is not a font
// (or is cut short) must not send it reading past the end.
bool LooksLikeTrueType(const std::vector<unsigned char>& b) {
  if (b.size() < 12) return false;
  uint32_t tag = ReadU32(b, 0);
  if (tag != 0x00010000 && tag != 0x74727565 /* true */) return false;
  size_t tables = (size_t{b[4]} << 8) | b[5];
  // A 12-byte header is followed by 16 bytes per table, so 10 tables need at least 172 bytes.
  if (tables == 0 || 12 + tables * 16 > b.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    // Held in 64 bits so that the sum of two large 32-bit values cannot wrap round and pass the
    // check below.
    uint64_t offset = ReadU32(b, 12 + i * 16 + 8), length = ReadU32(b, 12 + i * 16 + 12);
    if (offset + length > b.size()) return false;
  }
  return true;
}

}  // namespace

// info points into bytes, so the two live and die together and bytes must not be resized once
// stbtt_InitFont has run. Moving the unique_ptr leaves both where they are.
struct TrueTypeFont::Face {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F, leaving 3;
    // the loop then makes (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a broken sequence only one byte is skipped, so a valid character right behind the bad
    // lead byte is still read.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

TrueTypeFont::TrueTypeFont(const std::string& fontFile) {
  std::ifstream in(fontFile, std::ios::binary);
  if (!in) {
    problem_ = "font " + fontFile + " does not open";
    return;
  }
  auto face = std::make_unique<Face>();
  // In large pieces (one character at a time was a share of the start-up), and no further than a font can be.
  auto& bytes = face->bytes;
  constexpr size_t kPiece = size_t{64} << 10;
  // A short read at the end of the file puts the stream in a failed state, which ends the loop;
  // gcount trims the last piece to what arrived. An oversized file stops at most one piece past
  // the limit.
  while (in && bytes.size() <= kMaxFontBytes) {
    size_t had = bytes.size();
    bytes.resize(had + kPiece);
    in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(kPiece));
    bytes.resize(had + static_cast<size_t>(in.gcount()));
  }
  // The order matters: the size and the table directory are checked before stb_truetype follows
  // offsets in the data.
  if (face->bytes.size() > kMaxFontBytes || !LooksLikeTrueType(face->bytes) ||
      !stbtt_InitFont(&face->info, face->bytes.data(), stbtt_GetFontOffsetForIndex(face->bytes.data(), 0))) {
    problem_ = "font " + fontFile + " is not a TrueType font";
    return;
  }
  face_ = std::move(face);
}

TrueTypeFont::~TrueTypeFont() = default;

// Needs face_ to be set, which Lay checks. The returned reference stays valid while more glyphs
// are added, since a std::map does not move its nodes.
const TrueTypeFont::Glyph& TrueTypeFont::GlyphFor(char32_t codepoint, int pixelSize) {
  auto key = std::make_pair(pixelSize, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph glyph;
  float scale = stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codepoint), &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale;
  unsigned char* bitmap = stbtt_GetCodepointBitmap(&face_->info, scale, scale, static_cast<int>(codepoint),
                                                   &glyph.width, &glyph.height, &glyph.xoff, &glyph.yoff);
  if (bitmap) {
    glyph.coverage.assign(bitmap, bitmap + static_cast<size_t>(glyph.width) * glyph.height);
    stbtt_FreeBitmap(bitmap, nullptr);
  } else {
    // A space has no bitmap but keeps its advance, so it still moves the pen.
    glyph.width = glyph.height = 0;
  }
  return glyphs_.emplace(key, std::move(glyph)).first->second;
}

float TrueTypeFont::LineWidth(const std::u32string& line, int pixelSize) {
  float width = 0;
  for (char32_t c : line) width += GlyphFor(c, pixelSize).advance;
  return width;
}

TextCoverage TrueTypeFont::Lay(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign alignment) {
  TextCoverage out;
  if (!face_ || utf8.empty() || pixelSize < 1) return out;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  // Lines: hard breaks first, then word wrap.
  std::vector<std::u32string> lines;
  std::u32string text = DecodeUtf8(utf8);
  size_t start = 0;
  // With <=, a trailing '\n' yields a last empty line: "a\n" becomes two lines.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string paragraph = text.substr(start, end - start);
    std::u32string line;
    size_t at = 0;
    while (at <= paragraph.size()) {
      size_t space = paragraph.find(U' ', at);
      if (space == std::u32string::npos) space = paragraph.size();
      std::u32string word = paragraph.substr(at, space - at);
      // Splitting at single spaces gives empty words for repeated ones, so "a  b" keeps both
      // spaces, while leading spaces vanish because the line is still empty.
      std::u32string joined = line.empty() ? word : line + U' ' + word;
      if (wrapWidth > 0 && !line.empty() && LineWidth(joined, pixelSize) > static_cast<float>(wrapWidth)) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      at = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  float scale = stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  // descent is negative below the baseline, so subtracting it adds. With ascent 800, descent -200,
  // no gap and scale 1/32, the line height is ceil(31.25) = 32 and the baseline lies 25 rows down.
  int lineHeight = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * scale));
  int baseline = static_cast<int>(std::lround(static_cast<float>(ascent) * scale));
  std::vector<float> widths;
  float widest = 0;
  for (auto& line : lines) widest = std::max(widest, widths.emplace_back(LineWidth(line, pixelSize)));
  out.width = std::max(1, static_cast<int>(std::ceil(widest)));
  out.height = lineHeight * static_cast<int>(lines.size());
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (size_t n = 0; n < lines.size(); ++n) {
    // In an image 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
    float x = alignment == TextAlign::Left    ? 0
              : alignment == TextAlign::Right ? static_cast<float>(out.width) - widths[n]
                                              : (static_cast<float>(out.width) - widths[n]) / 2;
    int top = static_cast<int>(n) * lineHeight + baseline;
    for (size_t i = 0; i < lines[n].size(); ++i) {
      const Glyph& g = GlyphFor(lines[n][i], pixelSize);
      // The pen stays fractional and is rounded only for placing, so errors do not add up:
      // advances of 7.4 put glyphs at 0, 7 and 15.
      int gx = static_cast<int>(std::lround(x)) + g.xoff;
      for (int row = 0; row < g.height; ++row) {
        int y = top + g.yoff + row;
        // Glyphs may reach past their advance or the line height; what falls outside the image is
        // cut off.
        if (y < 0 || y >= out.height) continue;
        for (int col = 0; col < g.width; ++col) {
          int px = gx + col;
          if (px < 0 || px >= out.width) continue;
          uint8_t& dst = out.alpha[static_cast<size_t>(y) * out.width + px];
          // Neighbouring glyph boxes can overlap. Taking the larger value keeps the earlier
          // glyph's pixels and cannot overflow.
          dst = std::max(dst, g.coverage[static_cast<size_t>(row) * g.width + col]);
        }
      }
      x += g.advance;
      if (i + 1 < lines[n].size())
        x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(lines[n][i]),
                                                                      static_cast<int>(lines[n][i + 1])));
    }
  }
  return out;
}

}  // namespace hf
