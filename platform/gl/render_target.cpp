/*
 * Drawing goes to renderbuffers the target owns, which are then copied to the window's
 * framebuffer. Begin binds them, building them through Make when needed, the caller draws, and
 * Finish copies the result out using the size and handles Begin left, so it must come second. A
 * nonzero resolve framebuffer marks a multisampled picture. The GL context has to be current
 * throughout, for the destructor too.
 */
#include "platform/gl/render_target.h"

#include <algorithm>

namespace hf {

RenderTarget::~RenderTarget() { Release(); }

// GL skips zero names when deleting, so a target never made, or one without a resolve pair, can
// pass through here. Zeroing the handles makes the next Begin build again.
void RenderTarget::Release() {
  GLuint fbos[2] = {drawFbo_, resolveFbo_};
  GLuint buffers[3] = {drawColor_, drawDepth_, resolveColor_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(3, buffers);
  drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = resolveColor_ = 0;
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

}  // namespace

void RenderTarget::Make(PixelSize size, int samples) {
  Release();
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // With a driver limit of 4, a request for 8 becomes 4; a request for 0 becomes 1 and takes the
  // single-sample path.
  samples = std::clamp(samples, 1, std::max(1, static_cast<int>(most)));
  size_ = size;
  samples_ = samples;
  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  drawColor_ = Renderbuffer(GL_RGBA8, size, samples);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
  drawDepth_ = Renderbuffer(GL_DEPTH_COMPONENT24, size, samples);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
  if (samples > 1) {
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    resolveColor_ = Renderbuffer(GL_RGBA8, size, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void RenderTarget::Begin(PixelSize size, int samples) {
  if (!(size == size_) || samples != samples_ || !drawFbo_) Make(size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, size_.width, size_.height);
}

void RenderTarget::Finish(const Viewport& viewport) {
  GLuint source = drawFbo_;
  // GL ES resolves samples only between equal rectangles, so that happens at full size first and
  // the stretch is a second blit.
  if (resolveFbo_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    source = resolveFbo_;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.width, size_.height, viewport.x, viewport.y, viewport.x + viewport.width,
                    viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

}  // namespace hf
