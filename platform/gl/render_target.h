#pragma once
// Where the 3D scene is drawn when it is not drawn straight to the window: an
// off-screen picture of a smaller size (the quality's render scale) and/or
// with several samples a pixel (anti-aliasing), stretched into the window's
// viewport afterwards (StretchPass).
#include <memory>

#include "platform/gl/gl.h"
#include "platform/gl/stretch_pass.h"
#include "platform/gl/viewport.h"
#include "platform/render/quality_preset.h"

namespace hf {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds an off-screen picture of `size` with `samples` a pixel (made anew
  // when either changes) and sets the GL viewport to it.
  void Begin(PixelSize size, int samples);
  // Resolves the samples and stretches the picture into `viewport` of the window.
  void Finish(const Viewport& viewport);
  int Samples() const { return samples_; }

 private:
  void Release();
  void Make(PixelSize size, int samples);

  PixelSize size_;
  int samples_ = 0;
  GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;  // where the scene is drawn
  GLuint resolveFbo_ = 0, resolveColor_ = 0;            // one sample a pixel, when drawing takes several
  GLuint picture_ = 0;                    // the one-sample colour as a texture: drawColor_ or resolveColor_
  std::unique_ptr<StretchPass> stretch_;  // made with the first picture
};

}  // namespace hf
