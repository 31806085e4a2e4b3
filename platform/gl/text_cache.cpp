#include "platform/gl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hf {

namespace {

constexpr long kKeepFrames = 120;

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

uint32_t PackedColor(const Color& c) {
  return (uint32_t{Channel(c.r)} << 24) | (uint32_t{Channel(c.g)} << 16) | (uint32_t{Channel(c.b)} << 8) | Channel(c.a);
}

}  // namespace

TextCache::TextCache(const std::string& fontFile) : font_(fontFile) {}

TextCache::~TextCache() = default;

const GlTexture* TextCache::Get(const TextLook& look) {
  if (!font_.problem().empty() || look.text.empty() || look.pixelSize <= 0) return nullptr;
  Key key{look.text, look.pixelSize, PackedColor(look.color), look.wrapWidth, static_cast<int>(look.alignment)};
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{Render(look), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

std::unique_ptr<GlTexture> TextCache::Render(const TextLook& look) {
  TextCoverage laid = font_.Lay(look.text, look.pixelSize, std::max(0, look.wrapWidth), look.alignment);
  if (laid.width <= 0 || laid.height <= 0) return nullptr;
  // Coloured glyphs; the colour's alpha is applied when the quad is drawn.
  std::vector<uint8_t> rgba(laid.alpha.size() * 4);
  const uint8_t r = Channel(look.color.r), g = Channel(look.color.g), b = Channel(look.color.b);
  for (size_t i = 0; i < laid.alpha.size(); ++i) {
    rgba[i * 4] = r;
    rgba[i * 4 + 1] = g;
    rgba[i * 4 + 2] = b;
    rgba[i * 4 + 3] = laid.alpha[i];
  }
  return std::make_unique<GlTexture>(laid.width, laid.height, rgba.data(), laid.width);
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace hf
