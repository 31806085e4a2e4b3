#pragma once
// What UI graphics share: a colour and whether they catch clicks.
#include "platform/core/reflection.h"

namespace hf {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

 protected:
  template <class T>
  static void ReflectGraphic(TypeBuilder<T>& t) {
    HF_FIELD(t, color);
    HF_FIELD(t, raycastTarget);
  }
};

}  // namespace hf
