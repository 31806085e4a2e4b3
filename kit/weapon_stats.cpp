#include "kit/weapon_stats.h"

#include <array>
#include <utility>

namespace hf {

std::optional<WeaponStats> StandardWeaponStats(int slot) {
  static constexpr std::array<std::pair<int, WeaponStats>, 5> kStats{{
      {1, {0.35f, 28, 3.0f}},  // marker: slow and loose
      {2, {0.30f, 32, 2.5f}},  // gun 1
      {3, {0.15f, 34, 4.0f}},  // gun 2: a hose, fast and wide
      {6, {0.30f, 45, 1.0f}},  // gun 3: the precise one
      {5, {0.22f, 50, 1.5f}},  // gun 4: fast, far and tight
  }};
  for (const auto& [s, stats] : kStats)
    if (s == slot) return stats;
  return std::nullopt;
}

}  // namespace hf
