#pragma once
// Watches a match frame by frame for the checks of a bot match: how long each
// enemy had the player in sight before its first shot, and the longest any
// living enemy stood still and silent while it saw the player.
#include <vector>

#include "platform/engine/engine.h"

namespace hf {

class FpsEnemy;

class MatchWatch {
 public:
  explicit MatchWatch(Engine& engine) : engine_(engine) {}
  // Call after each frame.
  void Observe();

  // Seconds, over the enemies that saw the player: time spent seeing it before
  // the first shot. A glimpse lost behind cover does not run the count on, as
  // an enemy fires only with the player in sight; one that died first does not count.
  double SlowestEngagement() const;
  double LongestStillAndSilent() const { return longestIdle_; }
  int EnemiesThatSawThePlayer() const;

 private:
  struct Seen {
    const FpsEnemy* enemy = nullptr;
    double firstSight = -1;
    double firstShot = -1;
    double seenBeforeShot = 0;
    bool diedFirst = false;
    Vec3 lastPosition{0, 0, 0};
    double lastShot = -1;
    double idleFor = 0;
  };
  Seen& Of(const FpsEnemy& enemy);

  Engine& engine_;
  std::vector<Seen> seen_;
  double longestIdle_ = 0;
};

}  // namespace hf
