/*
 * Turns a quality index into a row of a fixed table, and a picture size and scale into the rounded
 * size the 3D is drawn at.
 */
#include "platform/render/quality_preset.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
constexpr QualityPreset kPresets[kQualityPresetCount] = {
    {0.5f, 16, false, false, 1, 0.3f},
    {0.75f, 48, true, false, 1, 0.4f},
    {1.0f, 128, true, true, 4, 0.6f},
};
}  // namespace

PixelSize ScaledRenderSize(int width, int height, float scale) {
  if (width <= 0 || height <= 0) return {0, 0};
  // NaN would pass through the clamp and has no defined rounding, so a non-finite scale means full
  // size.
  scale = std::isfinite(scale) ? std::clamp(scale, 0.05f, 1.0f) : 1.0f;
  auto scaled = [&](int n) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(n) * scale))); };
  return {scaled(width), scaled(height)};
}

const QualityPreset& QualityPresetFor(int qualityLevel) {
  return kPresets[std::clamp(qualityLevel, 0, kQualityPresetCount - 1)];
}

}  // namespace hf
