/*
 * Works out a swatch's marks from the paint's lock flag and the player's cash, then switches the
 * swatch's children to match.
 */
#include "menus/swatch_marks.h"

#include <string>

#include "platform/ui/text.h"

namespace hf {

SwatchMarks SwatchMarksFor(const PaintItem& paint, int cash, bool chosen) {
  bool forSale = paint.IsLocked;
  // With a price of 500, cash of 499 gives price and lock, while 500 gives the price alone.
  return {forSale, forSale && cash < paint.Price, !forSale, chosen};
}

namespace {

void ShowChild(SceneObject& swatch, const char* name, bool shown) {
  // A child already in the wanted state gets no SetActive call.
  if (auto* child = swatch.FindChild(name); child && child->ActiveSelf() != shown) child->SetActive(shown);
}

}  // namespace

void ShowSwatchMarks(SceneObject& swatch, const SwatchMarks& marks, int price) {
  ShowChild(swatch, "Price", marks.price);
  ShowChild(swatch, "Lock", marks.lock);
  ShowChild(swatch, "Owned", marks.owned);
  ShowChild(swatch, "Chosen", marks.chosen);
  auto* value = swatch.FindChild("Price/Value");
  auto* text = value ? value->GetComponent<Text>() : nullptr;
  // Set only on a change: a new text is laid out again.
  if (std::string figure = std::to_string(price); text && text->text != figure) text->text = figure;
}

}  // namespace hf
