/*
 * Checks the rule that turns the last claimed day, the time of that claim, the present time and
 * the length of the list into an offer. A table of cases fixes the claim and moves the present
 * around it, and one test body compares the three parts of each offer. No engine, store or real
 * clock takes part, so a failure here points at the rule and not at the panel.
 */
#include "menus/daily_reward_cycle.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

using namespace std::chrono;

// The cases shift the present by at most a year either way, so the exact moment does not matter to
// them.
const UtcInstant kClaim = UtcInstant{} + hours{24 * 20000};

// An expected day of 0 means nothing can be claimed yet; expectLeft is then the wait. The claimed
// count is how many days show as done, and it drops to 0 when the cycle restarts.
struct CycleCase {
  const char* what;
  int lastReward;
  std::optional<ClockTicks> sinceClaim;  // none: never claimed
  int expectDay;
  ClockTicks expectLeft;
  int expectClaimed;
};

class CycleTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CycleTest, OffersByWholeDaysSinceTheLastClaim) {
  const auto& c = GetParam();
  std::optional<UtcInstant> last;
  UtcInstant now = kClaim;
  // A negative value puts the present before the claim, which is how a claim in the future is
  // made.
  if (c.sinceClaim) {
    last = kClaim;
    now = kClaim + *c.sinceClaim;
  }
  auto offer = NextDailyReward(c.lastReward, last, now, 7);
  EXPECT_EQ(offer.day, c.expectDay);
  EXPECT_EQ(offer.timeLeft, c.expectLeft);
  EXPECT_EQ(offer.claimedThisCycle, c.expectClaimed);
}

constexpr ClockTicks kNone{0};

// A claim opens the next day from 24 hours inclusive to 48 exclusive: after 20 hours 4 are left,
// at 24 day 4 is due, at 48 it is day 1 again. A claim in the future waits a full 24 hours, never
// more. A stored day of 12 counts as 7 while waiting.
INSTANTIATE_TEST_SUITE_P(
    DailyRewards, CycleTest,
    ::testing::Values(CycleCase{"never claimed", 0, std::nullopt, 1, kNone, 0},
                      CycleCase{"just claimed", 3, ClockTicks{0}, 0, hours{24}, 3},
                      CycleCase{"20 hours", 3, hours{20}, 0, hours{4}, 3},
                      CycleCase{"a tick short of a day", 3, hours{24} - ClockTicks{1}, 0, ClockTicks{1}, 3},
                      CycleCase{"exactly a day", 3, hours{24}, 4, kNone, 3},
                      CycleCase{"30 hours", 3, hours{30}, 4, kNone, 3},
                      CycleCase{"a tick short of two days", 3, hours{48} - ClockTicks{1}, 4, kNone, 3},
                      CycleCase{"exactly two days", 3, hours{48}, 1, kNone, 0},
                      CycleCase{"50 hours", 3, hours{50}, 1, kNone, 0},
                      CycleCase{"a year", 3, hours{24 * 365}, 1, kNone, 0},
                      CycleCase{"after the last day", 7, hours{30}, 1, kNone, 0},
                      CycleCase{"after the sixth day", 6, hours{30}, 7, kNone, 6},
                      CycleCase{"claimed a tick in the future", 3, -ClockTicks{1}, 0, hours{24}, 3},
                      CycleCase{"claimed 2 hours in the future", 3, -hours{2}, 0, hours{24}, 3},
                      CycleCase{"claimed a day in the future", 3, -hours{24}, 0, hours{24}, 3},
                      CycleCase{"claimed 3 days in the future", 3, -hours{72}, 0, hours{24}, 3},
                      CycleCase{"last day claimed in the future", 7, -hours{5}, 0, hours{24}, 7},
                      CycleCase{"no day stored", 0, hours{30}, 1, kNone, 0},
                      CycleCase{"day past the list", 12, hours{30}, 1, kNone, 0},
                      CycleCase{"day past the list, waiting", 12, hours{2}, 0, hours{22}, 7},
                      CycleCase{"negative day", -4, hours{30}, 1, kNone, 0}),
    [](const auto& p) {
      // Test names may hold only letters, digits and underscores, so "20 hours" becomes
      // "20_hours"; two cases must not end up alike.
      std::string name = p.param.what;
      // The cast matters because isalnum is undefined for negative char values.
      for (auto& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(DailyRewardCycle, AnEmptyListOffersNothing) {
  auto offer = NextDailyReward(0, std::nullopt, kClaim, 0);
  EXPECT_EQ(offer.day, 0);
}

}  // namespace
}  // namespace hf::test
