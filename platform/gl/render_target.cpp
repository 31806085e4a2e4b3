/*
 * Owns the off-screen framebuffers and runs a picture through them. Begin rebuilds them when size
 * or samples differ and binds the one to draw into; Finish resolves several samples into a plain
 * texture if needed, then stretches that texture into the window. With one sample the scene is
 * drawn straight into the texture, and there is no resolve framebuffer.
 */
#include "platform/gl/render_target.h"

#include <algorithm>

namespace hf {

RenderTarget::~RenderTarget() { Release(); }

// picture_ is a second name for drawColor_ or resolveColor_, so it is not deleted separately.
// Zeroing every id makes a repeated call harmless, as GL ignores zero when deleting.
void RenderTarget::Release() {
  GLuint fbos[2] = {drawFbo_, resolveFbo_};
  glDeleteFramebuffers(2, fbos);
  // The one-sample colour is a texture; the rest are renderbuffers.
  for (GLuint buffer : {drawColor_, drawDepth_, resolveColor_}) {
    if (!buffer) continue;
    if (buffer == picture_)
      glDeleteTextures(1, &buffer);
    else
      glDeleteRenderbuffers(1, &buffer);
  }
  drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = resolveColor_ = picture_ = 0;
}

namespace {

GLuint Renderbuffer(GLenum format, PixelSize size, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (samples > 1)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
  return id;
}

// A one-sample colour picture the stretch samples, filtered linearly.
GLuint ColorTexture(PixelSize size) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

}  // namespace

void RenderTarget::Make(PixelSize size, int samples) {
  Release();
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Kept between 1 and the driver's limit, since asking for more samples than GL_MAX_SAMPLES is an
  // error: 8 asked with a limit of 4 gives 4.
  samples = std::clamp(samples, 1, std::max(1, static_cast<int>(most)));
  size_ = size;
  samples_ = samples;
  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  if (samples > 1) {
    drawColor_ = Renderbuffer(GL_RGBA8, size, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
  } else {
    drawColor_ = picture_ = ColorTexture(size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  }
  // Depth takes the same sample count as the colour, or the framebuffer would be incomplete.
  drawDepth_ = Renderbuffer(GL_DEPTH_COMPONENT24, size, samples);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
  if (samples > 1) {
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    resolveColor_ = picture_ = ColorTexture(size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void RenderTarget::Begin(PixelSize size, int samples) {
  if (!(size == size_) || samples != samples_ || !drawFbo_) Make(size, samples);
  // Make can leave resolveFbo_ bound, so the drawing framebuffer is bound here in either case.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, size_.width, size_.height);
}

void RenderTarget::Finish(const Viewport& viewport) {
  // Multisampled renderbuffers cannot be sampled as a texture, so the blit averages them into
  // picture_. Both rectangles are the same size, as a resolve requires.
  if (resolveFbo_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!stretch_) stretch_ = std::make_unique<StretchPass>();
  stretch_->Draw(picture_, viewport);
  // The next picture may be drawn into this same texture, so it is not left bound for sampling.
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace hf
