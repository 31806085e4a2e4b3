#include "platform/gl/desktop_renderer.h"

#include <algorithm>

#include "platform/gl/scene_view.h"
#include "platform/ui/portrait_hint.h"

namespace hf {

DesktopRenderer::DesktopRenderer() { FollowRange(); }
DesktopRenderer::~DesktopRenderer() = default;

void DesktopRenderer::Draw(const World& world, const ScreenShape& shape) {
  StartGpuCount();
  if (shape.width <= 0 || shape.height <= 0 || shape.Portrait()) {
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
    if (++clearOnlyPictures_ > 1) MakeScene();
  } else {
    if (!scene_) MakeScene();
    scene_->Draw(world, whole, drawn, tint);
    ui_.Draw(shape);
  }
  glDisable(GL_SCISSOR_TEST);
}

void DesktopRenderer::MakeScene() {
  scene_ = std::make_unique<SceneRenderer>();
  scene_->SetAlwaysFineMeshes(alwaysFine_);
}

// What the 3D pass shows with no camera: black under the tint, at full opacity.
void DesktopRenderer::ClearOnly(const Color& tint, const ScreenShape& shape, float scale) {
  clearedSize_ = ScaledRenderSize(shape.width, shape.height, scale);
  float a = std::clamp(tint.a, 0.0f, 1.0f);
  glClearColor(tint.r * a, tint.g * a, tint.b * a, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace hf
