#include "platform/core/class_slot.h"

#include <atomic>

namespace hf {

// One count per family, kept here so every library that asks shares it.
size_t detail::NextClassSlot(SlotFamily family) {
  static std::atomic<size_t> next[2]{0, 0};
  return next[static_cast<size_t>(family)]++;
}

}  // namespace hf
