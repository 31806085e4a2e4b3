#pragma once
// One paint of the catalog; its colour comes from the paint shop's swatches.
#include <string>

#include "platform/core/reflection.h"

namespace hf {

class PaintItem : public Reflectable {
  HF_RECORD(PaintItem)
 public:
  PaintItem() = default;
  PaintItem(std::string id, std::string name, bool isLocked, int price)
      : Id(std::move(id)), Name(std::move(name)), IsLocked(isLocked), Price(price) {}

  std::string Id;  // 1-based list position as decimal text
  std::string Name;
  bool IsLocked = true;
  int Price = 0;
};

}  // namespace hf
