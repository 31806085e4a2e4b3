#pragma once
// One paint of the catalog; its colour comes from the paint shop's swatches.
#include "state/shop_item.h"

namespace hf {

class PaintItem : public ShopItem<PaintItem> {
  HF_RECORD(PaintItem)
 public:
  using ShopItem::ShopItem;
};

}  // namespace hf
