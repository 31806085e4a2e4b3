#pragma once
// What each graphics quality (the stored "QualityLevel": 0 low, 1 medium,
// 2 high) costs and buys: the share of the screen's pixels the 3D scene is
// drawn at, how many paint splats the match keeps, shadows and lighting, and
// anti-aliasing. The window build and the kit read the selected one every
// frame, so a choice in the settings takes effect at once.
namespace hf {

struct QualityPreset {
  float renderScale;     // 3D drawn at this fraction of the picture's width and height, then stretched
  int maxSplats;         // paint splats kept in the match; older ones are cleared
  bool blobShadows;      // soft shadows under characters and props
  bool detailedLight;    // sky-and-ground fill light and a soft highlight; off: one flat ambient
  int antiAliasSamples;  // multisampling of the 3D scene (1: none)
  float minRenderScale;  // the least scale dynamic resolution may draw the 3D at to keep the frame rate
};

inline constexpr int kQualityPresetCount = 3;

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};
// The size the 3D scene is drawn at for a picture of `width` x `height` pixels (at least 1x1 of a non-empty one).
PixelSize ScaledRenderSize(int width, int height, float scale);
inline PixelSize ScaledRenderSize(int width, int height, const QualityPreset& preset) {
  return ScaledRenderSize(width, height, preset.renderScale);
}

// The preset of a quality index; an index outside 0..2 reads as the nearest one.
const QualityPreset& QualityPresetFor(int qualityLevel);

}  // namespace hf
