/*
 * Uploads pixels once into a GL texture and stamps it with a run-wide serial.
 */
#include "platform/gl/gl_texture.h"

#include "platform/gl/gpu_counters.h"

namespace hf {

namespace {
// Incremented before use, so the first serial is 1 and 0 never names a texture.
uint64_t made = 0;  // GL is used from one thread
}  // namespace

GlTexture::GlTexture(int width, int height, const uint8_t* rgba, int rowPixels)
    : serial_(++made), width_(width), height_(height) {
  glGenTextures(1, &id_);
  CountTexture(id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // With a width of 100 and rowPixels of 128, GL skips 28 pixels after each row. The setting is
  // global, hence the reset after the upload.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

}  // namespace hf
