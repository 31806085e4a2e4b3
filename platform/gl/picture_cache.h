#pragma once
// Pictures (Texture records) on the GPU, uploaded the first time an image
// shows them and released once the record is gone.
#include <map>
#include <memory>

#include "platform/gl/gl_texture.h"
#include "platform/render/texture.h"

namespace hf {

class PictureCache {
 public:
  // Null for a picture with no pixels or a size its pixels do not fill.
  const GlTexture* Get(const std::shared_ptr<Texture>& picture);
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<Texture> picture;
    std::unique_ptr<GlTexture> texture;
  };
  std::map<const Texture*, Entry> entries_;
};

}  // namespace hf
