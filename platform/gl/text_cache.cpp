/*
 * Renders a text with SDL_ttf when it is first asked for and hands out the same texture on later
 * calls. Get packs the look into a key, calls Render on a miss and stamps the entry with the
 * current frame number; EndFrame advances that number and drops stale entries. The cache owns the
 * textures, so a returned pointer is good until its entry is dropped.
 */
#include "platform/gl/text_cache.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {

constexpr long kKeepFrames = 120;
constexpr int kMaxPixelSize = 512;

// Out-of-range input is clamped before scaling; 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Red ends up in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF.
uint32_t PackedColor(const Color& c) {
  return (uint32_t{Channel(c.r)} << 24) | (uint32_t{Channel(c.g)} << 16) | (uint32_t{Channel(c.b)} << 8) | Channel(c.a);
}

int TtfAlign(TextAlign a) {
  if (a == TextAlign::Left) return TTF_WRAPPED_ALIGN_LEFT;
  if (a == TextAlign::Right) return TTF_WRAPPED_ALIGN_RIGHT;
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(const std::string& fontFile) {
  if (TTF_Init() != 0) {
    problem_ = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return;
  }
  font_ = TTF_OpenFont(fontFile.c_str(), 40);
  if (!font_) problem_ = "font " + fontFile + " does not open: " + TTF_GetError();
}

TextCache::~TextCache() {
  entries_.clear();
  if (font_) TTF_CloseFont(font_);
  if (TTF_WasInit()) TTF_Quit();
}

const GlTexture* TextCache::Get(const TextLook& look) {
  if (!font_ || look.text.empty() || look.pixelSize <= 0) return nullptr;
  Key key{look.text, look.pixelSize, PackedColor(look.color), look.wrapWidth, static_cast<int>(look.alignment)};
  auto it = entries_.find(key);
  // A failed render is stored too, as a null texture, so it is not tried again while the text
  // keeps being asked for.
  if (it == entries_.end()) it = entries_.emplace(key, Entry{Render(look), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

std::unique_ptr<GlTexture> TextCache::Render(const TextLook& look) {
  TTF_SetFontSize(font_, std::min(look.pixelSize, kMaxPixelSize));
  TTF_SetFontWrappedAlign(font_, TtfAlign(look.alignment));
  // Coloured glyphs; the colour's alpha is applied when the quad is drawn.
  SDL_Color color{Channel(look.color.r), Channel(look.color.g), Channel(look.color.b), 255};
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended_Wrapped(font_, look.text.c_str(), color, static_cast<Uint32>(std::max(0, look.wrapWidth)));
  if (!glyphs) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return nullptr;
  // The pitch is in bytes and may include padding; divided by 4 it is the row length in pixels.
  auto texture =
      std::make_unique<GlTexture>(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch / 4);
  SDL_FreeSurface(rgba);
  return texture;
}

void TextCache::EndFrame() {
  ++frame_;
  // An entry last used in frame 10 survives frame 130 and goes in frame 131.
  std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace hf
