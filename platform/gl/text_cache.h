#pragma once
// UI texts rendered with SDL_ttf into textures, kept while they are drawn:
// a texture is keyed by its text, pixel size, colour, wrap width and alignment,
// and dropped once it has gone unused for a while (a ticking timer makes a new
// text every second).
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/types.h"
#include "platform/gl/gl_texture.h"
#include "platform/ui/text.h"

namespace hf {

inline constexpr const char* kUiFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct TextLook {
  std::string text;
  int pixelSize = 0;
  Color color;
  int wrapWidth = 0;  // pixels; 0 for none
  TextAlign alignment = TextAlign::Center;
};

class TextCache {
 public:
  // Without the font file, texts are not drawn and `problem()` says why.
  explicit TextCache(const std::string& fontFile = kUiFontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const std::string& problem() const { return problem_; }
  // Null for an empty text or when it cannot be rendered.
  const GlTexture* Get(const TextLook& look);
  // Ends a drawn frame: textures unused for long are released.
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, uint32_t, int, int>;
  struct Entry {
    std::unique_ptr<GlTexture> texture;
    long lastUsed = 0;
  };
  std::unique_ptr<GlTexture> Render(const TextLook& look);

  TTF_Font* font_ = nullptr;
  std::string problem_;
  std::map<Key, Entry> entries_;
  long frame_ = 0;
};

}  // namespace hf
