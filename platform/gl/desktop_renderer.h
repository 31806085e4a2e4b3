#pragma once
// One drawn picture of the world: the 3D scene over the whole drawable (its
// view widens or narrows with the screen's shape), then the UI (camera-space
// canvases, then overlays) laid out on the screen's shape. While the screen is
// portrait, the hint to turn the phone is drawn instead. Needs the window's GL
// context to be current.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/gl/gpu_counters.h"
#include "platform/gl/scene_layer.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/ui_renderer.h"
#include "platform/render/dynamic_resolution.h"
#include "platform/ui/screen_shape.h"

namespace hf {

class World;

class DesktopRenderer {
 public:
  DesktopRenderer();
  ~DesktopRenderer();
  DesktopRenderer(const DesktopRenderer&) = delete;
  DesktopRenderer& operator=(const DesktopRenderer&) = delete;

  void Draw(const World& world, const ScreenShape& shape);
  // The 3D drawn into `layer` (kept by the caller, set before the first picture) instead of under the UI.
  void SetSceneLayer(SceneLayer* layer) { layer_ = layer; }
  // The graphics quality (0 low .. 2 high) of the next pictures.
  void SetQuality(int qualityLevel) {
    quality_ = &QualityPresetFor(qualityLevel);
    FollowRange();
  }
  const QualityPreset& Quality() const { return *quality_; }
  // Dynamic resolution, for loops that run in real time: the time since the
  // previous drawn picture. Until it is first called the 3D is drawn at the
  // ceiling of the quality's range, so counted runs give the same pictures.
  void AddFrameTime(double seconds) {
    dynamicOn_ = true;
    dynamic_.AddFrame(seconds);
  }
  // The time a frame may take (the engine's step, at least 1/60 s).
  void SetFrameBudget(double seconds) { dynamic_.SetBudget(seconds); }
  // The 3D at no more than `maxPerCssPixel` device pixels per CSS pixel (0: no cap).
  void SetPixelRatio(double pixelRatio, double maxPerCssPixel) {
    pixelRatio_ = pixelRatio;
    maxPerCssPixel_ = maxPerCssPixel;
    FollowRange();
  }
  // The 3D at `scale` of the drawable whatever the frames take, for the test page's pictures; 0 gives the
  // choice back to the quality's range and dynamic resolution.
  void HoldScale(float scale) { held_ = std::clamp(scale, 0.0f, 1.0f); }
  // The scale the 3D of the next picture is drawn at.
  float RenderScale() const {
    if (held_ > 0) return held_;
    return dynamicOn_ ? dynamic_.Scale() : dynamic_.Range().ceiling;
  }
  // What the last picture asked of the GPU (draw calls, triangles, switches, pixels shaded).
  GpuCounters LastGpuCount() const { return GpuCount(); }
  PixelSize LastRenderSize() const { return scene_ ? scene_->LastRenderSize() : clearedSize_; }
  // Why texts are not drawn, or empty.
  const std::string& TextProblem() const { return ui_.TextProblem(); }
  void SetUiShortcuts(bool on) { ui_.SetShortcuts(on); }
  // Whether the 3D pass (its programs, its off-screen picture) has been made yet.
  bool SceneReady() const { return scene_ != nullptr; }
  // Every round shape at the fine cut, to compare the coarse one against.
  void SetAlwaysFineMeshes(bool on) {
    alwaysFine_ = on;
    if (scene_) scene_->SetAlwaysFineMeshes(on);
  }

 private:
  void ClearOnly(const Color& tint, const ScreenShape& shape, float scale);
  void MakeScene();
  void DrawSceneInLayer(const World& world, const ScreenShape& shape, const QualityPreset& drawn, const Color& tint);
  // The quality's range of scales on this screen; a new one starts again at its ceiling.
  void FollowRange() { dynamic_.SetRange(RenderScaleRangeFor(*quality_, pixelRatio_, maxPerCssPixel_)); }

  // Made for the first picture with a camera, or the second one without
  // (the start-up's first pictures show only the UI): see Draw.
  std::unique_ptr<SceneRenderer> scene_;
  UiRenderer ui_;
  SceneLayer* layer_ = nullptr;
  bool uiOverLayer_ = false;  // the UI's canvas holds the UI drawn see-through over the layer
  const QualityPreset* quality_ = &QualityPresetFor(1);
  int clearOnlyPictures_ = 0;
  bool alwaysFine_ = false;
  PixelSize clearedSize_;
  DynamicResolution dynamic_;
  bool dynamicOn_ = false;
  double pixelRatio_ = 1, maxPerCssPixel_ = 0;
  float held_ = 0;
};

}  // namespace hf
