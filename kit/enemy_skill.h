#pragma once
// How well an enemy fights, by the level it belongs to: level 1 is forgiving,
// level 20 hard. The figures live in one table (kit/enemy_skill.cpp) with a
// row every few levels; the levels between take the straight line between rows.
namespace hf {

struct EnemySkill {
  float aimSpread = 5;                                   // degrees a shot may stray, in yaw and in pitch
  float reactionSeconds = 1;                             // from first seeing the player to the first shot
  int burstShots = 3;                                    // shots in one burst
  float shotInterval = 0.4f;                             // seconds between the shots of a burst
  float coverSecondsMin = 1.5f, coverSecondsMax = 2.5f;  // a pause in cover between bursts
  float damage = 8;                                      // per paintball
  float paintballSpeed = 22;                             // m/s
};

inline constexpr int kFirstSkillLevel = 1;
inline constexpr int kLastSkillLevel = 20;

// Levels outside 1..20 take the nearest end.
EnemySkill SkillForLevel(int level);

}  // namespace hf
