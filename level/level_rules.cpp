/*
 * Plain functions of their arguments that turn match numbers into arena, clock and health values.
 */
#include "level/level_rules.h"

#include <cstdio>
#include <cstdlib>

namespace hf {

int ArenaIndexFor(int levelIndex) { return levelIndex % kArenaCount; }

MinutesSeconds SplitMinutes(int seconds) {
  int min = seconds / 60;
  // Division rounds towards zero, so -1 second gives minute 0 at first; lowered to -1, it leaves
  // 59 seconds.
  if (seconds % 60 < 0) --min;  // rounded down, also below zero
  return {min, seconds - 60 * min};
}

namespace {

std::string TwoDigits(int value) {
  char text[24];
  std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", std::llabs(static_cast<long long>(value)));
  return text;
}

}  // namespace

std::string FormatTimeLeft(int min, int sec) { return TwoDigits(min) + ":" + TwoDigits(sec); }

float HealthBarFill(float health) { return health / kFullHealthBar; }

bool IsHealthLost(float health) { return health < kLosingHealth; }

}  // namespace hf
