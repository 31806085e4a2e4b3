#pragma once
// What a backend shows instead of the game while the screen is portrait: a
// full-screen "Turn your phone sideways" hint with an icon (an upright phone,
// an arrow, the phone on its side). Laid out here once, in reference units of
// the whole screen, so every backend draws the same picture.
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/ui_layout.h"

namespace hf {

struct HintQuad {
  UiRect rect;
  Color color;
};

struct PortraitHint {
  Color background;
  std::vector<HintQuad> quads;  // back to front
  std::string text;
  UiRect textRect;
  float fontSize = 0;
  Color textColor;
};

inline constexpr const char* kPortraitHintText = "Turn your phone sideways";

PortraitHint LayOutPortraitHint(const ScreenShape& shape);

}  // namespace hf
