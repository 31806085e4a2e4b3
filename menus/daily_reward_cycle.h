#pragma once
// Which day of the daily rewards is offered, by whole days since the last claim:
// never claimed → day 1; less than a day → nothing yet (and how long to wait);
// one day → the day after the last one (day 1 after the last day of the list);
// two days or more → day 1 again. A claim time in the future (the clock was set
// back) counts as a claim made now (the panel also moves the stored stamp to
// now, daily_rewards.h): nothing is paid, the day cycle is kept, and
// the wait shown is a day at most.
#include <optional>

#include "platform/clock/local_time.h"

namespace hf {

struct DailyRewardOffer {
  int day = 0;               // 1-based; 0 when nothing is offered
  ClockTicks timeLeft{0};    // until the next day is offered, when nothing is
  int claimedThisCycle = 0;  // days of the current run of days already claimed
};

DailyRewardOffer NextDailyReward(int lastReward, std::optional<UtcInstant> lastClaim, UtcInstant now, int days);

}  // namespace hf
