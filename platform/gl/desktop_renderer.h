#pragma once
// One drawn picture of the world: black bars around the letterboxed 16:9
// area, the 3D scene in it, then the UI (camera-space canvases, then
// overlays) on top. Needs the window's GL context to be current.
#include <string>

#include "platform/gl/letterbox.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/ui_renderer.h"

namespace hf {

class World;

class DesktopRenderer {
 public:
  void Draw(const World& world, int drawableWidth, int drawableHeight);
  const Viewport& viewport() const { return viewport_; }
  // The graphics quality (0 low .. 2 high) of the next pictures.
  void SetQuality(int qualityLevel) { quality_ = &QualityPresetFor(qualityLevel); }
  const QualityPreset& Quality() const { return *quality_; }
  PixelSize LastRenderSize() const { return scene_.LastRenderSize(); }
  // Why texts are not drawn, or empty.
  const std::string& TextProblem() const { return ui_.TextProblem(); }

 private:
  SceneRenderer scene_;
  UiRenderer ui_;
  Viewport viewport_;
  const QualityPreset* quality_ = &QualityPresetFor(1);
};

}  // namespace hf
