#pragma once
// A small number per C++ class, counted from 0 within each family of lookups, so that
// finding something by its class is an index rather than a map search.
#include <cstddef>

namespace hf {

enum class SlotFamily { SceneKind, Service };

namespace detail {
size_t NextClassSlot(SlotFamily family);
}  // namespace detail

template <SlotFamily Family, class T>
size_t ClassSlot() {
  static const size_t slot = detail::NextClassSlot(Family);
  return slot;
}

}  // namespace hf
