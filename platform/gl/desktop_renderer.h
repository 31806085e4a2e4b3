#pragma once
// One drawn picture of the world: the 3D scene over the whole drawable (its
// view widens or narrows with the screen's shape), then the UI (camera-space
// canvases, then overlays) laid out on the screen's shape. While the screen is
// portrait, the hint to turn the phone is drawn instead. Needs the window's GL
// context to be current.
#include <string>

#include "platform/gl/scene_renderer.h"
#include "platform/gl/ui_renderer.h"
#include "platform/ui/screen_shape.h"

namespace hf {

class World;

class DesktopRenderer {
 public:
  void Draw(const World& world, const ScreenShape& shape);
  // The graphics quality (0 low .. 2 high) of the next pictures.
  void SetQuality(int qualityLevel) { quality_ = &QualityPresetFor(qualityLevel); }
  const QualityPreset& Quality() const { return *quality_; }
  PixelSize LastRenderSize() const { return scene_.LastRenderSize(); }
  // Why texts are not drawn, or empty.
  const std::string& TextProblem() const { return ui_.TextProblem(); }
  void SetUiShortcuts(bool on) { ui_.SetShortcuts(on); }
  // Every round shape at the fine cut, to compare the coarse one against.
  void SetAlwaysFineMeshes(bool on) { scene_.SetAlwaysFineMeshes(on); }

 private:
  SceneRenderer scene_;
  UiRenderer ui_;
  const QualityPreset* quality_ = &QualityPresetFor(1);
};

}  // namespace hf
