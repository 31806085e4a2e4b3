#pragma once
// The arithmetic of a match, kept apart from the scene so it can be checked on its own.
#include <string>

namespace hf {

inline constexpr int kLevelCount = 20;
inline constexpr int kArenaCount = 3;
// The bar is drawn against this many hit points, whatever the player's own maximum.
inline constexpr float kFullHealthBar = 200;
// Health below this loses the level; exactly this much still plays on.
inline constexpr float kLosingHealth = 2;

struct MinutesSeconds {
  int min = 0;
  int sec = 0;
};

// Zero-based arena (0 for Arena1) of a zero-based level index.
int ArenaIndexFor(int levelIndex);
// Minutes rounded down and the seconds that remain: 339 s is 5 min 39 s.
MinutesSeconds SplitMinutes(int seconds);
// Both parts at least two digits, zero-padded, joined by a colon: "05:39".
std::string FormatTimeLeft(int min, int sec);
float HealthBarFill(float health);
bool IsHealthLost(float health);

}  // namespace hf
