#include "platform/gl/desktop_renderer.h"

#include <algorithm>

#include "platform/ui/portrait_hint.h"

namespace hf {

void DesktopRenderer::Draw(const World& world, const ScreenShape& shape) {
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
  auto tint = ui_.Prepare(world, shape);
  scene_.Draw(world, whole, *quality_, tint.value_or(Color{0, 0, 0, 0}));
  ui_.Draw(shape);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace hf
