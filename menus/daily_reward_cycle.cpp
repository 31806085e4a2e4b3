#include "menus/daily_reward_cycle.h"

#include <algorithm>

namespace hf {

namespace {
constexpr std::chrono::hours kDay{24};

DailyRewardOffer Offer(int day) { return {day, ClockTicks{0}, day - 1}; }
}  // namespace

DailyRewardOffer NextDailyReward(int lastReward, std::optional<UtcInstant> lastClaim, UtcInstant now, int days) {
  if (days <= 0) return {};
  if (!lastClaim) return Offer(1);
  // A claim ahead of the clock reads as one made just now: a day to wait, never more.
  auto elapsed = std::max(now - *lastClaim, ClockTicks{0});
  auto wholeDays = elapsed / kDay;
  if (wholeDays == 0) return {0, kDay - elapsed, std::clamp(lastReward, 0, days)};
  if (wholeDays == 1 && lastReward >= 1 && lastReward < days) return Offer(lastReward + 1);
  return Offer(1);
}

}  // namespace hf
