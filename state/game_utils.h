#pragma once
// Store key names and the starting cash, shared by every screen that reads or writes the store.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace hf {

class GameUtils {
 public:
  static constexpr const char* TAG_CURRENCY = "Curreny";
  static constexpr const char* SELECTED_GUN = "SelectedGun";
  static constexpr const char* SELECTED_PAINT = "SelectedPaint";
  static constexpr const char* TAG_IS_LOCKED = "IsLocked";
  static constexpr const char* TOTAL_GAME_OVERS = "_totalGameOvers";
  static constexpr const char* PLAYED_LEVELS = "_playedLevels";
  static constexpr const char* TOTAL_TIME_IN_GAME = "_totalTimeInGame";
  static constexpr const char* TOTAL_GUNS = "_TotalGuns";
  static constexpr const char* TOTAL_PAINTBALLS = "_TotalPaintBalls";
  static constexpr const char* PLAYER_CONTROL = "PlayerControl";
  static constexpr const char* SOUND_VOLUME = "SoundVolume";
  static constexpr const char* QUALITY_LEVEL = "QualityLevel";
  static constexpr int START_CURRENCY = 100;
};

// A gun, paint or level is locked in the store under its name followed by "IsLocked"
// (0 = unlocked; 1 or missing = locked).
inline std::string LockKeyOf(const std::string& itemName) { return itemName + GameUtils::TAG_IS_LOCKED; }

// Stored numbers can be anything (an edited or damaged store): sums stop at the ends of
// the 32-bit range instead of overflowing.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace hf
