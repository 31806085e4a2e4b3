#pragma once
// The paint shop's marks on a swatch: its price while the paint is for sale,
// with a lock while the player's cash falls short of it; an owned mark once
// bought; and a ring round the paint chosen now. The swatch keeps its whole
// colour in every state.
#include "platform/core/scene_object.h"
#include "state/paint_item.h"

namespace hf {

struct SwatchMarks {
  bool price = false;
  bool lock = false;
  bool owned = false;
  bool chosen = false;
  bool operator==(const SwatchMarks&) const = default;
};

SwatchMarks SwatchMarksFor(const PaintItem& paint, int cash, bool chosen);

// Shows the marks on the swatch's children "Price" (the figure in its child
// "Value"), "Lock", "Owned" and "Chosen"; a missing one is skipped.
void ShowSwatchMarks(SceneObject& swatch, const SwatchMarks& marks, int price);

}  // namespace hf
