/*
 * Finds the two table rows around a level and mixes each of their numbers by how far the level
 * lies between them.
 */
#include "kit/enemy_skill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hf {

namespace {

// Rows must rise in level without repeats, because the search walks upwards and the mix divides by
// the difference between neighbours.
struct SkillRow {
  int level;
  EnemySkill skill;
};

// aim spread, reaction, burst, shot interval, cover min/max, damage, paintball speed
// clang-format off
constexpr std::array kSkillTable{
    SkillRow{1, {7.0f, 1.4f, 2, 0.50f, 2.2f, 3.2f, 6, 20}},
    SkillRow{5, {5.5f, 1.1f, 2, 0.45f, 1.9f, 2.8f, 7, 22}},
    SkillRow{10, {4.0f, 0.8f, 3, 0.38f, 1.5f, 2.4f, 8, 24}},
    SkillRow{15, {3.0f, 0.6f, 4, 0.32f, 1.2f, 2.0f, 8, 26}},
    SkillRow{20, {2.2f, 0.45f, 5, 0.28f, 1.0f, 1.7f, 9, 28}},
};
// clang-format on

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

EnemySkill SkillForLevel(int level) {
  level = std::clamp(level, kFirstSkillLevel, kLastSkillLevel);
  // Starting at 1 guarantees a row below. Level 12 stops at the row for 15, with 10 below it.
  size_t upper = 1;
  while (upper + 1 < kSkillTable.size() && kSkillTable[upper].level < level) ++upper;
  const auto& lo = kSkillTable[upper - 1];
  const auto& hi = kSkillTable[upper];
  // Level 12 gives t = 2 / 5 = 0.4, so its aim spread is 4 - 0.4 = 3.6.
  float t = std::clamp(static_cast<float>(level - lo.level) / static_cast<float>(hi.level - lo.level), 0.0f, 1.0f);
  EnemySkill s;
  s.aimSpread = Mix(lo.skill.aimSpread, hi.skill.aimSpread, t);
  s.reactionSeconds = Mix(lo.skill.reactionSeconds, hi.skill.reactionSeconds, t);
  // Shots are whole, so they round to the nearest: 3.4 at level 12 becomes 3, and 3.6 at level 13
  // becomes 4.
  s.burstShots = static_cast<int>(
      std::lround(Mix(static_cast<float>(lo.skill.burstShots), static_cast<float>(hi.skill.burstShots), t)));
  s.shotInterval = Mix(lo.skill.shotInterval, hi.skill.shotInterval, t);
  s.coverSecondsMin = Mix(lo.skill.coverSecondsMin, hi.skill.coverSecondsMin, t);
  s.coverSecondsMax = Mix(lo.skill.coverSecondsMax, hi.skill.coverSecondsMax, t);
  s.damage = Mix(lo.skill.damage, hi.skill.damage, t);
  s.paintballSpeed = Mix(lo.skill.paintballSpeed, hi.skill.paintballSpeed, t);
  return s;
}

}  // namespace hf
