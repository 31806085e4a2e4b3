#pragma once
// The panels the player has left. A panel slid out is still on screen, and
// still takes taps, for the length of its slide; a shop that acted on them
// would change what the player has just left with. So the buttons of a panel
// once left do nothing until it is slid in again.
#include <vector>

#include "platform/core/scene_object.h"

namespace hf {

class PanelsLeft {
 public:
  void Enter(const ObjectRef& panel);
  void Leave(const ObjectRef& panel);
  // False for a panel never left, and for an absent one.
  bool HasLeft(const ObjectRef& panel) const;

 private:
  std::vector<ObjectRef> left_;
};

}  // namespace hf
