#pragma once
// What a player can read and touch on the screen now, measured from the
// game's own layout (not from pixels), in points: CSS pixels in the browser,
// 96-dpi pixels on a desktop. Boxes are from the screen's top-left corner.
#include <string>
#include <vector>

#include "platform/ui/ui_layout.h"

namespace hf {

struct UiShownText {
  std::string path, text;
  int canvasOrder = 0;  // the sorting order of its canvas
  float points = 0;     // the text's size (its line height)
  UiRect box;           // its rect
};

struct UiShownButton {
  std::string path;
  int canvasOrder = 0;
  UiRect box;  // where a finger reaches it: the rects of what catches its taps
};

struct ShownUi {
  std::vector<UiShownText> texts;
  std::vector<UiShownButton> buttons;
};

// Texts and buttons of active canvases that show and sit at least partly on
// the screen; buttons only when they take taps.
ShownUi MeasureShownUi(World& world);

}  // namespace hf
