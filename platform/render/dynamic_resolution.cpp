#include "platform/render/dynamic_resolution.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
// Frames up to this much over the budget still count as inside it: the
// browser's and the display's frame times jitter around the refresh.
constexpr double kOverBudget = 1.2;
// Longer than this is a stall (a hidden page, a dragged window), not the scene's cost.
constexpr double kStallSeconds = 0.25;
constexpr float kStepUp = 0.05f;
// Area follows the square of the scale; one step down never cuts more than this nor less.
constexpr double kMostDown = 0.75, kLeastDown = 0.95;
constexpr int kFirstUpWait = 4, kLongestUpWait = 64;
constexpr float kSmallestScale = 0.05f;
}  // namespace

RenderScaleRange RenderScaleRangeFor(const QualityPreset& preset, double pixelRatio, double maxPerCssPixel) {
  float ceiling = std::clamp(preset.renderScale, kSmallestScale, 1.0f);
  if (maxPerCssPixel > 0 && pixelRatio > maxPerCssPixel) {
    ceiling = std::min(ceiling, static_cast<float>(maxPerCssPixel / pixelRatio));
  }
  float floor = std::clamp(preset.minRenderScale, kSmallestScale, ceiling);
  return {floor, ceiling};
}

DynamicResolution::DynamicResolution(double budgetSeconds) {
  SetBudget(budgetSeconds);
  Restart();
}

void DynamicResolution::SetBudget(double seconds) {
  if (std::isfinite(seconds) && seconds > 0) budget_ = seconds;
}

void DynamicResolution::SetRange(RenderScaleRange range) {
  range.ceiling = std::clamp(range.ceiling, kSmallestScale, 1.0f);
  range.floor = std::clamp(range.floor, kSmallestScale, range.ceiling);
  if (range == range_) return;
  range_ = range;
  scale_ = range.ceiling;
  Restart();
}

void DynamicResolution::Restart() {
  filled_ = 0;
  calmWindows_ = 0;
  upWait_ = kFirstUpWait;
  justRaised_ = false;
}

float DynamicResolution::AddFrame(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0 || seconds > kStallSeconds) return scale_;
  window_[filled_++] = seconds;
  if (filled_ == kWindowFrames) {
    Judge();
    filled_ = 0;
  }
  return scale_;
}

void DynamicResolution::Judge() {
  std::nth_element(window_, window_ + kWindowFrames / 2, window_ + kWindowFrames);
  double typical = window_[kWindowFrames / 2];
  if (typical > budget_ * kOverBudget) {
    StepDown(typical);
    return;
  }
  // A step up that held: the next one may come sooner.
  if (justRaised_) upWait_ = std::max(kFirstUpWait, upWait_ / 2);
  justRaised_ = false;
  if (++calmWindows_ < upWait_ || scale_ >= range_.ceiling) return;
  beforeRaise_ = scale_;
  scale_ = std::min(range_.ceiling, scale_ + kStepUp);
  calmWindows_ = 0;
  justRaised_ = true;
}

void DynamicResolution::StepDown(double typical) {
  calmWindows_ = 0;
  if (justRaised_) {
    // The step up just tried was one too many: back to where it held, and a longer wait before the next try.
    justRaised_ = false;
    upWait_ = std::min(upWait_ * 2, kLongestUpWait);
    scale_ = beforeRaise_;
    return;
  }
  double factor = std::clamp(std::sqrt(budget_ / typical), kMostDown, kLeastDown);
  scale_ = std::max(range_.floor, static_cast<float>(scale_ * factor));
}

}  // namespace hf
