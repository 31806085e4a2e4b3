#include "platform/gl/desktop_renderer.h"

#include "platform/ui/portrait_hint.h"

namespace hf {

void DesktopRenderer::Draw(const World& world, const ScreenShape& shape) {
  glViewport(0, 0, shape.width, shape.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (shape.width <= 0 || shape.height <= 0) return;
  if (shape.Portrait()) return ui_.DrawHint(LayOutPortraitHint(shape), shape);
  scene_.Draw(world, {0, 0, shape.width, shape.height});
  ui_.Draw(world, shape);
}

}  // namespace hf
