#include "platform/gl/desktop_renderer.h"

namespace hf {

void DesktopRenderer::Draw(const World& world, int drawableWidth, int drawableHeight) {
  viewport_ = LetterboxViewport(drawableWidth, drawableHeight);
  // Only bars need the black: the scene clears its own viewport.
  bool bars = viewport_.x > 0 || viewport_.y > 0 || viewport_.width < drawableWidth || viewport_.height < drawableHeight;
  if (bars || viewport_.width <= 0) {
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (viewport_.width <= 0) return;
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glEnable(GL_SCISSOR_TEST);
  auto tint = ui_.Prepare(world);
  scene_.Draw(world, viewport_, *quality_, tint.value_or(Color{0, 0, 0, 0}));
  ui_.Draw(viewport_);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace hf
