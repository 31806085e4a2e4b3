#pragma once
// An RGBA texture on the GPU, rows top first, linear filtering, clamped edges.
#include "platform/gl/gl.h"

#include <cstdint>

namespace hf {

class GlTexture {
 public:
  // `rowPixels` is the distance between rows in pixels (at least `width`).
  GlTexture(int width, int height, const uint8_t* rgba, int rowPixels);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique to this texture among all made in the run, whatever ids or addresses are reused:
  // what a picture showed is known by its textures' serials.
  uint64_t serial() const { return serial_; }

 private:
  GLuint id_ = 0;
  uint64_t serial_;
  int width_, height_;
};

}  // namespace hf
