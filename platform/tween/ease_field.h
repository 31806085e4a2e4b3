#pragma once
// Lets components declare `Ease` fields that scene files and the driver set by
// name ("OutQuad"). This is what HF_ENUM(Ease, ...) would write, built from the
// easing table itself so the names cannot drift from EaseFromName.
#include <string>

#include "platform/core/type_info.h"
#include "platform/tween/easing.h"

namespace hf {

inline const EnumInfo& EnumInfoOf(Ease*) {
  static const EnumInfo info = [] {
    EnumInfo made{"Ease", {}};
    for (int i = 0; i < kEaseCount; ++i) made.values.emplace_back(std::string(EaseName(static_cast<Ease>(i))), i);
    return made;
  }();
  return info;
}

}  // namespace hf
