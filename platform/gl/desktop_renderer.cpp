#include "platform/gl/desktop_renderer.h"

namespace hf {

void DesktopRenderer::Draw(const World& world, int drawableWidth, int drawableHeight) {
  viewport_ = LetterboxViewport(drawableWidth, drawableHeight);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (viewport_.width <= 0) return;
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glEnable(GL_SCISSOR_TEST);
  scene_.Draw(world, viewport_, *quality_);
  ui_.Draw(world, viewport_);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace hf
