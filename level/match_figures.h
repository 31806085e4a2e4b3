#pragma once
// What the result screens say of the match just played, beside the reward:
// kills of the total, the time it took, the player's shots and hits, and on a
// loss why it was lost.
#include <string>

namespace hf {

enum class LossReason { TimeUp, ShotDown };

struct MatchFigures {
  int kills = 0;
  int enemies = 0;
  int seconds = 0;  // of play, as the countdown ran
  int shots = 0;
  int hits = 0;
};

// "KILLS 3/5    TIME 01:23    SHOTS 40    HITS 12 (30%)"; no share without a shot.
std::string FiguresLine(const MatchFigures& figures);
// "TIME UP" or "SHOT DOWN".
std::string LossReasonLine(LossReason reason);

}  // namespace hf
