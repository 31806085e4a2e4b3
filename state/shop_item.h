#pragma once
// What a gun and a paint of the catalog both are: an id, a name, a lock flag
// and a price. A template on the record, so guns and paints stay two distinct
// record types, each under its own reflected name.
#include <string>

#include "platform/core/reflection.h"

namespace hf {

template <class Record>
class ShopItem : public Reflectable {
 public:
  ShopItem() = default;
  ShopItem(std::string id, std::string name, bool isLocked, int price)
      : Id(std::move(id)), Name(std::move(name)), IsLocked(isLocked), Price(price) {}

  std::string Id;  // 1-based list position as decimal text
  std::string Name;
  bool IsLocked = true;
  int Price = 0;

 protected:
  // The record's fields for its own Reflect, in this order.
  static void ReflectShopItem(TypeBuilder<Record>& t) {
    HF_FIELD(t, Id);
    HF_FIELD(t, Name);
    HF_FIELD(t, IsLocked);
    HF_FIELD(t, Price);
  }
};

}  // namespace hf
