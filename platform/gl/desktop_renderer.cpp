#include "platform/gl/desktop_renderer.h"

#include <algorithm>

#include "platform/gl/scene_view.h"
#include "platform/ui/portrait_hint.h"

namespace hf {

DesktopRenderer::DesktopRenderer() { FollowRange(); }
DesktopRenderer::~DesktopRenderer() {
  if (!layer_ || !scene_) return;
  // The 3D's GL objects belong to the layer's context.
  layer_->Enter({});
  scene_.reset();
  layer_->Leave();
}

void DesktopRenderer::Draw(const World& world, const ScreenShape& shape) {
  StartGpuCount();
  if (shape.width <= 0 || shape.height <= 0 || shape.Portrait()) {
    uiOverLayer_ = false;
    glViewport(0, 0, std::max(shape.width, 0), std::max(shape.height, 0));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (shape.width > 0 && shape.height > 0) ui_.DrawHint(LayOutPortraitHint(shape), shape);
    return;
  }
  // The scene clears what it draws into; the scissor keeps an off-screen picture's blit in the window.
  Viewport whole{0, 0, shape.width, shape.height};
  glViewport(0, 0, shape.width, shape.height);
  glScissor(0, 0, shape.width, shape.height);
  glEnable(GL_SCISSOR_TEST);
  auto tint = ui_.Prepare(world, shape).value_or(Color{0, 0, 0, 0});
  // The UI below is drawn at the window's own pixels whatever the 3D's scale.
  QualityPreset drawn = *quality_;
  drawn.renderScale = RenderScale();
  if (!scene_ && !ViewingCamera(world)) {
    // Without a camera the 3D pass only clears. Its programs and llvmpipe's
    // first blit of the off-screen picture cost more than the whole loading
    // screen, so the game's first picture clears straight into the window and
    // the 3D pass is made once it is shown, to be ready before any camera.
    ClearOnly(tint, shape, drawn.renderScale);
    ui_.Draw(shape);
    uiOverLayer_ = false;
    if (++clearOnlyPictures_ > 1) MakeScene();
  } else {
    if (!scene_) MakeScene();
    if (layer_) {
      DrawSceneInLayer(world, shape, drawn, tint);
      // Left alone, the UI's canvas keeps showing its last picture, and the browser need not
      // fetch and composite a new one: most frames of a match only move the 3D.
      if (ui_.Lay(shape) || !uiOverLayer_) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui_.Flush(shape);
      }
      uiOverLayer_ = true;
    } else {
      scene_->Draw(world, whole, drawn, tint);
      ui_.Draw(shape);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

void DesktopRenderer::MakeScene() {
  if (layer_) layer_->Enter({});
  scene_ = std::make_unique<SceneRenderer>();
  scene_->SetAlwaysFineMeshes(alwaysFine_);
  if (layer_) layer_->Leave();
}

// The layer's picture is the 3D's own size, so the 3D is drawn straight into it (through an
// off-screen picture only to resolve anti-aliasing); the compositor stretches it to the screen.
void DesktopRenderer::DrawSceneInLayer(const World& world, const ScreenShape& shape, const QualityPreset& drawn,
                                       const Color& tint) {
  PixelSize size = ScaledRenderSize(shape.width, shape.height, drawn);
  layer_->Enter(size);
  QualityPreset whole = drawn;
  whole.renderScale = 1;
  glViewport(0, 0, size.width, size.height);
  glScissor(0, 0, size.width, size.height);
  glEnable(GL_SCISSOR_TEST);
  scene_->Draw(world, {0, 0, size.width, size.height}, whole, tint);
  glDisable(GL_SCISSOR_TEST);
  layer_->Leave();
}

// What the 3D pass shows with no camera: black under the tint, at full opacity.
void DesktopRenderer::ClearOnly(const Color& tint, const ScreenShape& shape, float scale) {
  clearedSize_ = ScaledRenderSize(shape.width, shape.height, scale);
  float a = std::clamp(tint.a, 0.0f, 1.0f);
  glClearColor(tint.r * a, tint.g * a, tint.b * a, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace hf
