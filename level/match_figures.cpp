#include "level/match_figures.h"

#include <algorithm>

#include "level/level_rules.h"

namespace hf {

std::string FiguresLine(const MatchFigures& f) {
  auto time = SplitMinutes(std::max(0, f.seconds));
  std::string line = "KILLS " + std::to_string(f.kills) + "/" + std::to_string(f.enemies) + "    TIME " +
                     FormatTimeLeft(time.min, time.sec) + "    SHOTS " + std::to_string(f.shots) + "    HITS " +
                     std::to_string(f.hits);
  // A ball can only hit once, but a test or a stale count must not print above 100%.
  if (f.shots > 0) line += " (" + std::to_string(std::min(100, f.hits * 100 / f.shots)) + "%)";
  return line;
}

std::string LossReasonLine(LossReason reason) { return reason == LossReason::TimeUp ? "TIME UP" : "SHOT DOWN"; }

}  // namespace hf
