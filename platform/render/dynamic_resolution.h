#pragma once
// Keeps the frame inside its budget by the size the 3D is drawn at. Fed the
// time of each drawn frame, it lowers the 3D's render scale when frames run
// long and, after a long run of frames inside the budget, tries a small step
// back up. A step up that tips the frames over is taken back and the next try
// waits twice as long, so the scale settles instead of flickering. It owns no
// clock: the loops feed it, tests feed it made-up frame times.
#include "platform/render/quality_preset.h"

namespace hf {

struct RenderScaleRange {
  float floor = 1, ceiling = 1;
  bool operator==(const RenderScaleRange&) const = default;
};

// The preset's range of render scales on a screen of `pixelRatio` device
// pixels per CSS pixel, the 3D kept at no more than `maxPerCssPixel` of them
// (a phone's 2.6 device pixels per CSS pixel cost far more than they show).
// `maxPerCssPixel` 0 sets no cap.
RenderScaleRange RenderScaleRangeFor(const QualityPreset& preset, double pixelRatio, double maxPerCssPixel);

// The time a frame may take at an engine step of `stepSeconds`: the step, but
// never less than a 60 Hz display's frame (a finer step is no reason to cut the 3D).
inline double FrameBudgetFor(double stepSeconds) { return stepSeconds > 1.0 / 60 ? stepSeconds : 1.0 / 60; }

class DynamicResolution {
 public:
  // Frames judged together: one slow frame among them moves nothing.
  static constexpr int kWindowFrames = 15;

  explicit DynamicResolution(double budgetSeconds = 1.0 / 60);
  // The time one frame may take (16.7 ms at 60 Hz, 33.3 ms at 30).
  void SetBudget(double seconds);
  double Budget() const { return budget_; }
  // Another range (the quality or the screen changed) starts again at its ceiling.
  void SetRange(RenderScaleRange range);
  RenderScaleRange Range() const { return range_; }
  float Scale() const { return scale_; }
  // The time since the previous drawn frame; returns the scale of the next one.
  float AddFrame(double seconds);

 private:
  void Judge();
  void StepDown(double typical);
  void Restart();

  double budget_ = 1.0 / 60;
  RenderScaleRange range_;
  float scale_ = 1;
  double window_[kWindowFrames] = {};
  int filled_ = 0;
  int calmWindows_ = 0;      // windows inside the budget since the last change
  int upWait_ = 0;           // calm windows needed before a step up
  bool justRaised_ = false;  // the last change was a step up, judged by the next window
  float beforeRaise_ = 1;    // the scale that step started from
};

}  // namespace hf
