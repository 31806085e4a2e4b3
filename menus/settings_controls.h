#pragma once
// The graphics-quality and sound controls that the settings panel, the main
// menu and the pause screen share: one behaviour, written once. Each screen
// carries the five highlight objects and passes them in.
#include "platform/core/scene_object.h"

namespace hf {

class Text;

inline constexpr int kDefaultQualityLevel = 1;
inline constexpr int kQualityLevels = 3;  // 0 low, 1 medium, 2 high

// The active one marks the current choice.
struct GlowSet {
  ObjectRef LowGraphicsGlow;
  ObjectRef MediumGraphicsGlow;
  ObjectRef HighGraphicsGlow;
  ObjectRef SoundsOnGlow;
  ObjectRef SoundsOffGlow;
};

// Quality preset n (0..2): selected, highlighted, stored under "QualityLevel" (no save), then the click.
void ApplyQualityChoice(int n, const GlowSet& glows);
// s = 1 sound on, s = 0 sound off; any other value changes nothing. The click comes last either way.
void ApplySoundChoice(int s, const GlowSet& glows);
// The highlights and the preset from the store, without storing and without a click.
void RestoreSettings(const GlowSet& glows);
// The stored cash ("Curreny") as plain decimal text.
void ShowStoredCash(Text* label);

}  // namespace hf
