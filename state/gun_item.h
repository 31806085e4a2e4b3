#pragma once
// One gun of the catalog.
#include "state/shop_item.h"

namespace hf {

class GunItem : public ShopItem<GunItem> {
  HF_RECORD(GunItem)
 public:
  using ShopItem::ShopItem;
};

}  // namespace hf
