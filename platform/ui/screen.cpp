/*
 * Keeps the latest report from the backend and passes two effects on at once: a portrait shape
 * holds the engine clock, and lost focus silences the audio.
 */
#include "platform/ui/screen.h"

#include <utility>

#include "platform/audio/audio_system.h"

namespace hf {

void Screen::SetSize(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) return;
  shape_.width = widthPixels;
  shape_.height = heightPixels;
  engine_.clock().SetHeld(shape_.Portrait());
}

void Screen::SetSafeInset(float pixels) { shape_.safeInset = pixels > 0 ? pixels : 0; }

// NaN fails both comparisons, so it becomes 1 too.
void Screen::SetPixelsPerPoint(float ratio) { shape_.pixelsPerPoint = ratio > 0 && ratio < 100 ? ratio : 1; }

void Screen::SetSafeEdges(SafeEdges pixels) {
  auto clear = [](float v) { return v > 0 ? v : 0; };
  shape_.edges = {clear(pixels.left), clear(pixels.top), clear(pixels.right), clear(pixels.bottom)};
}

void Screen::SetFocused(bool focused) {
  if (!focused) lostSinceFrame_ = true;
  focused_ = focused;
  engine_.Get<AudioSystem>().SetSilencedForFocus(!focused);
}

// Reading and clearing together makes a brief loss count for one frame: lost and regained before
// frame 5, it interrupts frame 5 and not frame 6.
void Screen::BeginFrame() { lostThisFrame_ = std::exchange(lostSinceFrame_, false); }

}  // namespace hf
