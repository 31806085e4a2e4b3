#pragma once
// The daily rewards panel: one cell per day of the reward list, a claim button
// and a status line. One claim per day step (see daily_reward_cycle.h); its
// state lives in the store under "LastReward", "LastRewardTime" and
// "DebugTime". A claim announces the reward, stores itself, then credits the
// game's cash and refreshes the main menu's cash texts when there is a menu.
// While the panel lives it looks again every frame, so the countdown moves and
// a day that comes due is offered without reopening the panel. A claim time
// ahead of the clock is moved back to the clock when first seen, so a clock
// set back waits at most a day of real time and pays nothing.
#include <optional>
#include <string>
#include <vector>

#include "menus/daily_reward_cycle.h"
#include "platform/clock/local_time.h"
#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hf {

class DailyRewards : public Component {
  HF_COMPONENT(DailyRewards)
 public:
  // The reward list, day 1 first: whole amounts of cash and the unit shown with each.
  std::vector<int> RewardAmounts;
  std::vector<std::string> RewardUnits;
  // One cell per day; each has the children "Day" and "Amount" (texts), and may carry an image tinted by its state.
  std::vector<ObjectRef> Cells;
  Ref<Text> StatusText;
  Ref<Button> ClaimButton;
  Color ClaimedColor{0.55f, 0.55f, 0.55f, 1};
  Color AvailableColor{1, 0.78f, 0.2f, 1};
  Color UpcomingColor{1, 1, 1, 1};
  // The claim button once the day's reward is taken: greyed and labelled as done.
  std::string ClaimText = "CLAIM";
  std::string ClaimedText = "CLAIMED";
  float AnnouncementSeconds = 3;  // real seconds "You got ..." stays before the countdown returns
  int AvailableDay = 0;           // 1-based; 0 while nothing can be claimed

  void Start() override;
  void Update() override;

  void OnClaimButtonClick();
  // Testing control: moves the rewards' own clock by whole hours, kept under "DebugTime".
  void AdvanceDebugTime(int hours);

 private:
  int Days() const { return static_cast<int>(RewardAmounts.size()); }
  LocalTime Now() const;
  DailyRewardOffer Evaluate();
  void ShowOffer(const DailyRewardOffer& offer);
  void ShowCells(const DailyRewardOffer& offer);
  void ShowClaimButton(bool available);
  std::string UnitOf(int day) const;
  void Announce(int day);
  void StoreClaim(int day, const LocalTime& when);
  // Moves a claim time that lies ahead of the clock to now; the day claimed stays.
  UtcInstant RestampClaim(const LocalTime& now);
  void RunClaimStep(int amount);

  double announcedUntil_ = -1;  // engine real time
  std::optional<Color> availableButtonColor_;
};

}  // namespace hf
