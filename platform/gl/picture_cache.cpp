/*
 * Textures are keyed by the record's address and reused while the same record keeps its size. The
 * cache holds records weakly, so it never prolongs their life.
 */
#include "platform/gl/picture_cache.h"

namespace hf {

namespace {

bool Drawable(const Texture& t) {
  if (t.width <= 0 || t.height <= 0) return false;
  return t.rgba.size() >= static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

}  // namespace

const GlTexture* PictureCache::Get(const std::shared_ptr<Texture>& picture) {
  if (!picture || !Drawable(*picture)) return nullptr;
  // A first lookup creates an empty entry, which counts as stale and is filled below.
  auto& entry = entries_[picture.get()];
  // Same address, different record: the old one was freed and its memory reused.
  bool stale = !entry.texture || entry.picture.lock() != picture || entry.texture->width() != picture->width ||
               entry.texture->height() != picture->height;
  if (stale) {
    entry.picture = picture;
    entry.texture = std::make_unique<GlTexture>(picture->width, picture->height, picture->rgba.data(), picture->width);
  }
  return entry.texture.get();
}

// Erasing an entry deletes its GL texture, so the context must be current.
void PictureCache::EndFrame() {
  std::erase_if(entries_, [](const auto& e) { return e.second.picture.expired(); });
}

}  // namespace hf
