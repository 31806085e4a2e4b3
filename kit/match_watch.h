#pragma once
// Watches a match frame by frame for the checks of a bot match: how long each
// enemy had the player in sight before its first shot, the longest any
// living enemy stood still and silent while it saw the player, how far apart
// the living enemies keep, and from which sides they first fire on the player.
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
  // Metres between the two closest living enemies, at the closest they came (0 with fewer than two).
  double ClosestSpacing() const { return closestSpacing_ < 0 ? 0 : closestSpacing_; }
  // Metres from each living enemy to its nearest neighbour, averaged over enemies and frames.
  double MeanSpacing() const { return spacingFrames_ > 0 ? spacingSum_ / static_cast<double>(spacingFrames_) : 0; }
  // Bearings from the player to each enemy at its first shot, measured from the line
  // to the enemies' middle at the start: how many 45-degree sectors they fill, and
  // the degrees between the outermost two.
  int ApproachDirections() const;
  double ApproachSpread() const;
  // Seconds from the first frame watched to the first enemy shot; negative with none.
  double FirstEnemyShot() const { return firstEnemyShot_; }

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
    float approach = 0;  // degrees off the start line at the first shot
  };
  Seen& Of(const FpsEnemy& enemy);
  void MeasureSpacing();
  float BearingFromPlayer(const Vec3& at) const;

  Engine& engine_;
  std::vector<Seen> seen_;
  double longestIdle_ = 0;
  double closestSpacing_ = -1;
  double spacingSum_ = 0;
  long spacingFrames_ = 0;
  double startedAt_ = -1;
  double firstEnemyShot_ = -1;
  bool haveStartLine_ = false;
  float startLine_ = 0;
};

}  // namespace hf
