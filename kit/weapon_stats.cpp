#include "kit/weapon_stats.h"

#include <array>
#include <utility>

namespace hf {

std::optional<WeaponStats> StandardWeaponStats(int slot) {
  // Each shop gun hits harder than the one before it.
  // clang-format off
  static constexpr std::array<std::pair<int, WeaponStats>, 5> kStats{{
      {1, {"MARKER",     0.35f, 28, 3.0f, 10, 100, 1.5f}},  // slow and loose
      {2, {"SCOUT",      0.30f, 32, 2.5f, 20, 100, 1.5f}},  // gun 1
      {3, {"SPRAYER",    0.15f, 34, 4.0f, 30, 100, 1.5f}},  // gun 2: a hose, fast and wide
      {6, {"LONGSHOT",   0.30f, 45, 1.0f, 45, 100, 1.5f}},  // gun 3: the precise one
      {5, {"TWIN STORM", 0.22f, 50, 1.5f, 60, 150, 1.5f}},  // gun 4: fast, far and tight
  }};
  // clang-format on
  for (const auto& [s, stats] : kStats)
    if (s == slot) return stats;
  return std::nullopt;
}

std::optional<WeaponFigures> StandardWeaponFigures(int slot) {
  auto stats = StandardWeaponStats(slot);
  if (!stats) return std::nullopt;
  return WeaponFigures{stats->name, stats->damage, stats->fireInterval, stats->magazine, stats->reloadSeconds};
}

void InstallKitWeaponData(Engine& engine) { engine.Get<KitWeaponData>().Install(&StandardWeaponFigures); }

}  // namespace hf
