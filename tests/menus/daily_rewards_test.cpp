/*
 * Drives the daily rewards panel in a booted engine and checks what it shows, pays and stores as
 * the device clock moves. The fixture sets the clock to a fixed start. A test seeds the store and
 * moves the clock first if it needs an earlier claim, then opens the panel and reads it back
 * through scene paths. The store and the clock are the shared state: the last claimed day, its
 * time stamp and a debug offset in hours decide together which day is due. A clock moved while the
 * panel is open shows there after the next frame, so such steps are followed by one.
 */
#include "menus/daily_rewards.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/clock/device_clock.h"
#include "platform/clock/iso8601.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

using namespace std::chrono;

// A panel with three days, the last worth no cash; the game manager optional.
constexpr const char* kPanel = R"({"objects": [{"name": "Panel",
  "components": [{"type": "DailyRewards", "fields": {
    "RewardAmounts": [100, 250, 0], "RewardUnits": ["Cash", "Cash", "Mystery box"],
    "Cells": ["./Cell1", "./Cell2", "./Cell3"], "StatusText": "./Status", "ClaimButton": "./Claim",
    "ClaimedColor": "#808080", "AvailableColor": "#ffcc00", "UpcomingColor": "#ffffff"}}],
  "children": [
    {"name": "Cell{n}", "copies": 3, "components": [{"type": "Image"}], "children": [
      {"name": "Day", "components": [{"type": "Text"}]}, {"name": "Amount", "components": [{"type": "Text"}]}]},
    {"name": "Status", "components": [{"type": "Text"}]},
    {"name": "Claim", "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"handler": "DailyRewards.OnClaimButtonClick"}]}]}]}]})";

constexpr const char* kGameManager =
    R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager"}]}]})";
// The zone offset makes this a definite instant, 08:30 UTC. The same text without fraction and
// offset is one of the unreadable stamps below.
constexpr const char* kStart = "2026-12-22T09:30:00.0000000+01:00";

class DailyRewardsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Set after the base SetUp, which provides the engine that clock() reaches into.
    clock().Set(*ParseIso8601(kStart));
  }
  // Seed the store and move the clock before calling this when the panel should open on them. The
  // game manager's scene goes in first so that it exists when the panel starts, and one frame lets
  // the panel fill its texts. The reference belongs to the current world, so open again after a
  // Restart.
  DailyRewards& Open(bool withGame = true) {
    if (withGame) Scene(kGameManager);
    Scene(kPanel);
    Frames(1);
    return *world().FindObjectOfType<DailyRewards>();
  }
  DeviceClock& clock() { return engine().Get<DeviceClock>(); }
  // Written in the format of the stored claim time, so the two can be compared as text as long as
  // no frame runs between this call and the claim.
  std::string NowText() { return FormatIso8601(clock().Now()); }
  // Moves the clock without running a frame. Fractions and negative values are used too: 0.1 is
  // six minutes, -1 steps an hour back.
  void Hours(double h) { clock().Add(TicksOfSeconds(h * 3600)); }
  std::string Status() { return TextOf("Panel/Status"); }
  std::string TextOf(const std::string& path) { return world().FindByPath(path)->GetComponent<Text>()->text; }
  bool Claimable() { return world().FindByPath("Panel/Claim")->GetComponent<Button>()->interactable; }
  Color CellColor(int day) {
    return world().FindByPath("Panel/Cell" + std::to_string(day))->GetComponent<Image>()->color;
  }
  // Goes through the game manager, so it is for tests that opened the panel with one.
  int Cash() { return GameManager::Instance()->Currency; }
  // Takes the player's way, through the button and its onClick entry. Calling OnClaimButtonClick
  // directly skips the button and so tests the panel's own check.
  void Claim() { world().FindByPath("Panel/Claim")->GetComponent<Button>()->Click(); }
  // Past the announcement of a claim, so that the status shows the countdown again.
  void PastAnnouncement() { Seconds(3); }
  // A key that is absent and one of another type both read as "missing", which no readable stamp
  // equals.
  std::string SavedString(const char* key) {
    auto v = engine().store().GetSaved(key);
    return v && v->type == PrefType::String ? v->s : "missing";
  }
  // An absent key gives nullopt, which differs from a stored 0.
  std::optional<int> SavedInt(const char* key) {
    auto v = engine().store().GetSaved(key);
    if (!v || v->type != PrefType::Int) return std::nullopt;
    return v->i;
  }
};

// The panel's hex colours as fractions of 255: 80 hex is 128 and cc hex is 204.
const Color kGrey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
const Color kGold{1, 204 / 255.0f, 0, 1};
const Color kWhite{1, 1, 1, 1};

TEST_F(DailyRewardsTest, NeverClaimedOffersDayOneAndCaptionsEveryCell) {
  auto& rewards = Open();
  EXPECT_EQ(rewards.AvailableDay, 1);
  EXPECT_EQ(Status(), "You can claim your reward!");
  EXPECT_TRUE(Claimable());
  EXPECT_EQ(TextOf("Panel/Cell1/Day"), "Day 1");
  EXPECT_EQ(TextOf("Panel/Cell3/Day"), "Day 3");
  EXPECT_EQ(TextOf("Panel/Cell2/Amount"), "250");
  // Day 3 has the amount 0, so its caption is the unit instead of a number.
  EXPECT_EQ(TextOf("Panel/Cell3/Amount"), "Mystery box");
  EXPECT_EQ(CellColor(1), kGold);
  EXPECT_EQ(CellColor(2), kWhite);
}

TEST_F(DailyRewardsTest, AClaimAnnouncesStoresAndSavesThenCreditsTheCash) {
  Open();
  int before = Cash();
  auto claimedAt = NowText();
  Claim();
  EXPECT_EQ(Status(), "You got 100 Cash!");
  EXPECT_EQ(Cash(), before + 100);
  EXPECT_EQ(SavedInt("Curreny"), before + 100);
  EXPECT_EQ(SavedInt("LastReward"), 1);
  EXPECT_EQ(SavedString("LastRewardTime"), claimedAt);
  // The offset is stored with a claim even when it is 0; a key left out would read as nullopt and
  // fail here.
  EXPECT_EQ(SavedInt("DebugTime"), 0);
  EXPECT_TRUE(GameManager::Instance()->IsCurrencyUpdated);
  EXPECT_FALSE(Claimable());
  EXPECT_EQ(CellColor(1), kGrey);
}

TEST_F(DailyRewardsTest, TheCountdownFollowsTheAnnouncementAndMovesEverySecond) {
  Open();
  Claim();
  Seconds(2.5);
  EXPECT_EQ(Status(), "You got 100 Cash!");
  Seconds(0.5);
  // The announcement lasts three seconds, and the countdown has been running under it: 24 hours
  // less 3 seconds.
  EXPECT_EQ(Status(), "Come back in 23:59:57 for your next reward");
  Seconds(1);
  EXPECT_EQ(Status(), "Come back in 23:59:56 for your next reward");
  Hours(20);
  Frames(1);
  EXPECT_EQ(Status(), "Come back in 03:59:56 for your next reward");
}

TEST_F(DailyRewardsTest, ADayComesDueWhileThePanelIsOpen) {
  auto& rewards = Open();
  Claim();
  PastAnnouncement();
  Hours(24);
  // The clock has passed the day, but no frame has run, so the panel still holds its old state.
  EXPECT_FALSE(Claimable());
  Frames(1);
  EXPECT_EQ(rewards.AvailableDay, 2);
  EXPECT_TRUE(Claimable());
  EXPECT_EQ(Status(), "You can claim your reward!");
  EXPECT_EQ(CellColor(1), kGrey);
  EXPECT_EQ(CellColor(2), kGold);
}

// A claim of day 2 made at kStart, seen the given hours later; day 0 means that nothing is due.
struct LaterCase {
  const char* what;
  double hours;
  int day;
  const char* status;
};

class DailyRewardsLaterTest : public DailyRewardsTest, public ::testing::WithParamInterface<LaterCase> {};

TEST_P(DailyRewardsLaterTest, AfterClaimingDayTwo) {
  engine().store().SetInt("LastReward", 2);
  engine().store().SetString("LastRewardTime", kStart);
  Hours(GetParam().hours);
  auto& rewards = Open();
  EXPECT_EQ(rewards.AvailableDay, GetParam().day);
  EXPECT_EQ(Status(), GetParam().status);
}

// At 20 hours 4 are left; at 30 the next day is due; at 50 the streak has lapsed and day 1 is
// offered again. An hour before the claim the wait is 24 hours, not 25, because a stamp ahead of
// the clock is moved to it.
INSTANTIATE_TEST_SUITE_P(DailyRewards, DailyRewardsLaterTest,
                         ::testing::Values(LaterCase{"H20", 20, 0, "Come back in 04:00:00 for your next reward"},
                                           LaterCase{"H30", 30, 3, "You can claim your reward!"},
                                           LaterCase{"H50", 50, 1, "You can claim your reward!"},
                                           LaterCase{"BackInTime", -1, 0,
                                                     "Come back in 24:00:00 for your next reward"}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(DailyRewardsTest, AfterTheLastDayTheCycleStartsOver) {
  engine().store().SetInt("LastReward", 3);
  engine().store().SetString("LastRewardTime", kStart);
  // H30 shows that 30 hours do not break the streak, so day 1 comes from the cycle's end here, not
  // from a lapse.
  Hours(30);
  auto& rewards = Open();
  EXPECT_EQ(rewards.AvailableDay, 1);
}

TEST_F(DailyRewardsTest, AnAmountBelowOneAnnouncesTheUnitAlone) {
  engine().store().SetInt("LastReward", 2);
  engine().store().SetString("LastRewardTime", kStart);
  Hours(25);
  Open();
  int before = Cash();
  Claim();
  EXPECT_EQ(Status(), "You got Mystery box!");
  EXPECT_EQ(Cash(), before);
  EXPECT_EQ(SavedInt("LastReward"), 3);
}

struct AheadCase {
  const char* what;
  ClockTicks ahead;  // of the device's clock
  int debugHours;
  bool moved;       // ahead of the rewards' own clock (the device's plus the offset)
  double dueHours;  // until the next day is offered
};

class ClaimAheadTest : public DailyRewardsTest, public ::testing::WithParamInterface<AheadCase> {};

// However far ahead the stamp was, the wait is a day of the clock from the
// moment the panel first saw it, and the day after the stored one follows.
TEST_P(ClaimAheadTest, IsMovedToTheClockOnceAndTheCycleGoesOn) {
  const auto& c = GetParam();
  auto stored = FormatIso8601(clock().Now().Plus(c.ahead));
  engine().store().SetInt("LastReward", 2);
  engine().store().SetString("LastRewardTime", stored);
  engine().store().SetInt("DebugTime", c.debugHours);
  // Opening runs frames and the clock may move with them, so the corrected stamp is checked
  // between this instant and the one after opening.
  auto before = clock().Now().instant + hours{c.debugHours};
  auto& rewards = Open();
  int cash = Cash();
  EXPECT_EQ(rewards.AvailableDay, 0);
  EXPECT_EQ(SavedInt("LastReward"), 2);
  auto saved = ParseIso8601(SavedString("LastRewardTime"));
  ASSERT_TRUE(saved);
  if (c.moved) {
    EXPECT_GE(saved->instant, before);
    EXPECT_LE(saved->instant, clock().Now().instant + hours{c.debugHours});
  } else {
    EXPECT_EQ(SavedString("LastRewardTime"), stored);
  }
  // Stops six minutes short of the due time, so the two checks pin the moment from both sides.
  Hours(c.dueHours - 0.1);
  Frames(1);
  EXPECT_EQ(rewards.AvailableDay, 0);
  Hours(0.1);
  Frames(1);
  // Day 3 follows the stored day 2: moving the stamp does not restart the cycle.
  EXPECT_EQ(rewards.AvailableDay, 3);
  EXPECT_EQ(Cash(), cash);
}

// The stamp is ahead of the device's clock, but the rewards' clock decides. With an offset of 25,
// a stamp 10 hours ahead is 15 hours old, so it stays and 24 - 15 = 9 hours remain. One 30 hours
// ahead is still 5 ahead, so it is moved and the full 24 hours start.
INSTANTIATE_TEST_SUITE_P(DailyRewards, ClaimAheadTest,
                         ::testing::Values(AheadCase{"ATick", ClockTicks{1}, 0, true, 24},
                                           AheadCase{"ThreeDays", hours{72}, 0, true, 24},
                                           AheadCase{"FourYears", hours{24 * 365 * 4}, 0, true, 24},
                                           AheadCase{"WithinTheDebugOffset", hours{10}, 25, false, 9},
                                           AheadCase{"PastTheDebugOffset", hours{30}, 25, true, 24}),
                         [](const auto& p) { return std::string(p.param.what); });

class UnreadableClaimTest : public DailyRewardsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableClaimTest, CountsAsNeverClaimed) {
  engine().store().SetInt("LastReward", 2);
  engine().store().SetString("LastRewardTime", GetParam());
  auto& rewards = Open();
  EXPECT_EQ(rewards.AvailableDay, 1);
  auto claimedAt = NowText();
  Claim();
  EXPECT_EQ(SavedString("LastRewardTime"), claimedAt);
}

INSTANTIATE_TEST_SUITE_P(DailyRewards, UnreadableClaimTest,
                         ::testing::Values("", "yesterday", "22/12/2026 09:30:00", "2026-12-22T09:30:00"));

// A clock stepping back a little at a time (a network time fix, say) must not pay each step.
TEST_F(DailyRewardsTest, SmallStepsBackAfterAClaimPayNothingAndKeepTheDay) {
  auto& rewards = Open();
  Claim();
  Hours(30);
  Frames(1);
  Claim();
  ASSERT_EQ(SavedInt("LastReward"), 2);
  int cash = Cash();
  PastAnnouncement();
  for (int step = 0; step < 3; ++step) {
    clock().Add(-TicksOfSeconds(36));
    Frames(1);
    EXPECT_EQ(rewards.AvailableDay, 0);
    // Called directly, since a click would go through the disabled button and leave the panel's
    // own check untried.
    rewards.OnClaimButtonClick();
  }
  EXPECT_EQ(Cash(), cash);
  EXPECT_EQ(SavedInt("LastReward"), 2);
  // Each step back puts the stamp ahead of the clock again, so it is moved and the full day starts
  // over.
  EXPECT_EQ(Status(), "Come back in 24:00:00 for your next reward");
}

TEST_F(DailyRewardsTest, TheDebugOffsetMovesTheRewardsClockAndIsStoredWithTheClaim) {
  auto& rewards = Open();
  Claim();
  rewards.AdvanceDebugTime(25);
  Frames(1);
  EXPECT_EQ(rewards.AvailableDay, 2);
  auto shifted = FormatIso8601(clock().Now().Plus(hours{25}));
  Claim();
  // The stamp is on the shifted clock, so its offset must be stored with it: read back with an
  // offset of 0, it would lie 25 hours ahead.
  EXPECT_EQ(SavedInt("DebugTime"), 25);
  EXPECT_EQ(SavedString("LastRewardTime"), shifted);
}

struct StoredOffsetCase {
  const char* what;
  int32_t stored;
  const char* year;  // of the claim time written
};

class OutOfRangeDebugOffsetTest : public DailyRewardsTest, public ::testing::WithParamInterface<StoredOffsetCase> {};

// A stored offset far out of range (a damaged or edited store) would overflow the clock's
// ticks: the rewards' clock stops at the years a claim time can be written in, the panel
// opens and a claim is paid and stored as a readable time (UBSan checks the arithmetic).
TEST_P(OutOfRangeDebugOffsetTest, KeepsTheClockWithinTheWritableYears) {
  const auto& c = GetParam();
  engine().store().SetInt("DebugTime", c.stored);
  auto& rewards = Open();
  EXPECT_EQ(rewards.AvailableDay, 1);
  int cash = Cash();
  Claim();
  EXPECT_EQ(Cash(), cash + 100);
  auto stamp = SavedString("LastRewardTime");
  // rfind from position 0 matches at the start alone, so this asks whether the stamp begins with
  // the expected year and month.
  EXPECT_EQ(stamp.rfind(c.year, 0), 0u) << stamp;
  EXPECT_TRUE(ParseIso8601(stamp)) << stamp;
  rewards.AdvanceDebugTime(c.stored);  // adds up without wrapping round
  // Doubling 2,000,000,000 would pass the largest int32_t, 2,147,483,647, so the sum stops at the
  // limit; the negative cases stop at the smallest.
  EXPECT_EQ(SavedInt("DebugTime"),
            c.stored > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min());
  Frames(1);
  // The rewards' clock already stood at its limit, so the larger offset cannot carry it to another
  // day.
  EXPECT_EQ(rewards.AvailableDay, 0);
}

INSTANTIATE_TEST_SUITE_P(
    DailyRewards, OutOfRangeDebugOffsetTest,
    ::testing::Values(StoredOffsetCase{"TwoBillionHoursAhead", 2'000'000'000, "9999-12-"},
                      StoredOffsetCase{"LargestAhead", std::numeric_limits<int32_t>::max(), "9999-12-"},
                      StoredOffsetCase{"TwoBillionHoursBack", -2'000'000'000, "0001-01-"},
                      StoredOffsetCase{"LargestBack", std::numeric_limits<int32_t>::min(), "0001-01-"}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(DailyRewardsTest, AClaimWithNothingDueChangesNothing) {
  auto& rewards = Open();
  Claim();
  int cash = Cash();
  rewards.OnClaimButtonClick();
  EXPECT_EQ(Cash(), cash);
  EXPECT_EQ(SavedInt("LastReward"), 1);
}

TEST_F(DailyRewardsTest, WithoutAGameTheClaimIsStillStored) {
  Open(false);
  Claim();
  EXPECT_EQ(SavedInt("LastReward"), 1);
  EXPECT_EQ(Status(), "You got 100 Cash!");
}

TEST_F(DailyRewardsTest, AClaimSurvivesARestart) {
  Open();
  Claim();
  int cash = Cash();
  Restart();
  auto& rewards = Open();
  EXPECT_EQ(rewards.AvailableDay, 0);
  EXPECT_EQ(Cash(), cash);
  // The reopened panel goes straight to the countdown; the announcement is not repeated after a
  // restart.
  EXPECT_EQ(Status(), "Come back in 24:00:00 for your next reward");
}

}  // namespace
}  // namespace hf::test
