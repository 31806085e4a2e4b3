#pragma once
// One gun of the catalog.
#include <string>

#include "platform/core/reflection.h"

namespace hf {

class GunItem : public Reflectable {
  HF_RECORD(GunItem)
 public:
  GunItem() = default;
  GunItem(std::string id, std::string name, bool isLocked, int price)
      : Id(std::move(id)), Name(std::move(name)), IsLocked(isLocked), Price(price) {}

  std::string Id;  // 1-based list position as decimal text
  std::string Name;
  bool IsLocked = true;
  int Price = 0;
};

}  // namespace hf
