#include "menus/panels_left.h"

#include <algorithm>

namespace hf {

void PanelsLeft::Enter(const ObjectRef& panel) {
  // Panels gone with their scene are dropped too, so none is mistaken for an absent one.
  std::erase_if(left_, [&](const ObjectRef& left) { return !left || left == panel; });
}

void PanelsLeft::Leave(const ObjectRef& panel) {
  if (panel && !HasLeft(panel)) left_.push_back(panel);
}

bool PanelsLeft::HasLeft(const ObjectRef& panel) const {
  return panel && std::find(left_.begin(), left_.end(), panel) != left_.end();
}

}  // namespace hf
