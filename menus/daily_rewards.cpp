#include "menus/daily_rewards.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock/device_clock.h"
#include "platform/clock/iso8601.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "state/game_utils.h"

namespace hf {

HF_DEFINE_COMPONENT(DailyRewards)

void DailyRewards::Reflect(TypeBuilder<DailyRewards>& t) {
  HF_FIELD(t, RewardAmounts);
  HF_FIELD(t, RewardUnits);
  HF_FIELD(t, Cells);
  HF_FIELD(t, StatusText);
  HF_FIELD(t, ClaimButton);
  HF_FIELD(t, ClaimedColor);
  HF_FIELD(t, AvailableColor);
  HF_FIELD(t, UpcomingColor);
  HF_FIELD(t, ClaimText);
  HF_FIELD(t, ClaimedText);
  HF_FIELD(t, AnnouncementSeconds);
  HF_FIELD(t, AvailableDay);
  HF_METHOD(t, OnClaimButtonClick);
  HF_METHOD(t, AdvanceDebugTime);
}

namespace {

// Saved progress is found by these two names: under a new name either one reads as its default,
// and the cycle goes back to day 1.
constexpr const char* kLastRewardKey = "LastReward";
constexpr const char* kLastRewardTimeKey = "LastRewardTime";
constexpr const char* kDebugTimeKey = "DebugTime";
// The menu is reached by name so that this panel works in any scene.
constexpr const char* kMainMenuClass = "MainMenu";

std::string Replace(std::string text, const std::string& field, const std::string& value) {
  auto at = text.find(field);
  return at == std::string::npos ? text : text.replace(at, field.size(), value);
}

// "{0:D2}:{1:D2}:{2:D2}", rounded up so that it never reads 00:00:00 while waiting.
std::string TimeLeftText(ClockTicks left) {
  // Rounded up first, then split: 3661.2 seconds become 3662 and read 01:01:02. Hours are not
  // wrapped, so a full day reads 24:00:00.
  auto secs = std::chrono::ceil<std::chrono::seconds>(left).count();
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
  return text;
}

// An amount below 1 stands for a reward named by its unit alone, so no number is shown.
std::string GotText(int amount, const std::string& unit) {
  if (amount < 1) return Replace("You got {0}!", "{0}", unit);
  return Replace(Replace("You got {0} {1}!", "{0}", std::to_string(amount)), "{1}", unit);
}

// The stored offset moves the clock by whole hours, but never past the years a claim time
// can be written in (0001 to 9999): a damaged or edited store must not overflow the
// clock's tick count, whatever number it holds.
LocalTime MovedByHours(const LocalTime& now, int32_t offset) {
  using namespace std::chrono;
  constexpr auto kFirst = sys_days{year{1} / January / 1};
  constexpr auto kLast = sys_days{year{9999} / December / 31};
  auto at = floor<hours>(now.instant);
  int64_t earliest = floor<hours>(kFirst - at).count() + 1;
  int64_t latest = floor<hours>(kLast - at).count() - 1;
  int64_t h = std::clamp<int64_t>(offset, std::min(earliest, int64_t{0}), std::max(latest, int64_t{0}));
  return now.Plus(hours{h});
}

void SetText(SceneObject* owner, const char* child, const std::string& text) {
  auto* object = owner ? owner->FindChild(child) : nullptr;
  if (auto* label = object ? object->GetComponent<Text>() : nullptr) label->text = text;
}

}  // namespace

void DailyRewards::Start() { ShowOffer(Evaluate()); }

void DailyRewards::Update() { ShowOffer(Evaluate()); }

LocalTime DailyRewards::Now() const {
  return MovedByHours(engine().Get<DeviceClock>().Now(), engine().store().GetInt(kDebugTimeKey, 0));
}

// An unreadable claim time counts as never claimed. One ahead of the clock
// (the clock was set back) is moved to now, once, so that the wait is a day of
// the clock from here on rather than a day past the stamp, however far ahead
// the stamp was; "LastReward" is kept, so the cycle goes on with the next day.
DailyRewardOffer DailyRewards::Evaluate() {
  auto& store = engine().store();
  auto now = Now();
  auto last = ParseIso8601(store.GetString(kLastRewardTimeKey, ""));
  std::optional<UtcInstant> lastInstant;
  if (last) lastInstant = last->instant;
  if (lastInstant && *lastInstant > now.instant) lastInstant = RestampClaim(now);
  auto offer = NextDailyReward(store.GetInt(kLastRewardKey, 0), lastInstant, now.instant, Days());
  AvailableDay = offer.day;
  return offer;
}

void DailyRewards::ShowOffer(const DailyRewardOffer& offer) {
  ShowClaimButton(offer.day > 0);
  ShowCells(offer);
  auto* status = StatusText.get();
  if (!status || engine().clock().RealTime() < announcedUntil_) return;
  status->text = offer.day > 0 ? "You can claim your reward!"
                               : Replace("Come back in {0} for your next reward", "{0}", TimeLeftText(offer.timeLeft));
}

void DailyRewards::ShowCells(const DailyRewardOffer& offer) {
  for (int i = 0; i < static_cast<int>(Cells.size()) && i < Days(); ++i) {
    auto* cell = Cells[i].get();
    if (!cell) continue;
    SetText(cell, "Day", Replace("Day {0}", "{0}", std::to_string(i + 1)));
    int amount = RewardAmounts[i];
    SetText(cell, "Amount", amount < 1 ? UnitOf(i + 1) : std::to_string(amount));
    // After a claim of day 3, claimedThisCycle is 3 and day is 0, so cells 1 to 3 are claimed and
    // none is available. Once day 4 comes due, cell 4 takes the available colour.
    if (auto* image = cell->GetComponent<Image>())
      image->color = i < offer.claimedThisCycle ? ClaimedColor : i + 1 == offer.day ? AvailableColor : UpcomingColor;
  }
}

void DailyRewards::ShowClaimButton(bool available) {
  auto* button = ClaimButton.get();
  if (!button) return;
  button->interactable = available;
  SetText(&button->gameObject(), "Label", available ? ClaimText : ClaimedText);
  auto* image = button->gameObject().GetComponent<Image>();
  if (!image) return;
  if (!availableButtonColor_) availableButtonColor_ = image->color;
  image->color = available ? *availableButtonColor_ : ClaimedColor;
}

std::string DailyRewards::UnitOf(int day) const {
  return day >= 1 && day <= static_cast<int>(RewardUnits.size()) ? RewardUnits[day - 1] : "";
}

void DailyRewards::OnClaimButtonClick() {
  // Asked again at the click, since the button shows an earlier answer; day 0 returns before
  // RewardAmounts is indexed.
  int day = Evaluate().day;
  if (day < 1) return;
  int amount = RewardAmounts[day - 1];
  Announce(day);
  // Stored before the cash is credited, so that another click evaluates to day 0 and pays nothing.
  StoreClaim(day, Now());
  RunClaimStep(amount);
  ShowOffer(Evaluate());
}

void DailyRewards::Announce(int day) {
  if (auto* status = StatusText.get()) status->text = GotText(RewardAmounts[day - 1], UnitOf(day));
  announcedUntil_ = engine().clock().RealTime() + AnnouncementSeconds;
}

void DailyRewards::StoreClaim(int day, const LocalTime& when) {
  auto& store = engine().store();
  int debugHours = store.GetInt(kDebugTimeKey, 0);
  store.SetInt(kLastRewardKey, day);
  store.SetString(kLastRewardTimeKey, FormatIso8601(when));
  store.SetInt(kDebugTimeKey, debugHours);
  store.Save();
}

UtcInstant DailyRewards::RestampClaim(const LocalTime& now) {
  auto& store = engine().store();
  store.SetString(kLastRewardTimeKey, FormatIso8601(now));
  store.Save();
  return now.instant;
}

void DailyRewards::RunClaimStep(int amount) {
  if (auto* game = GameManager::Instance()) game->UpdateCurrencyStatus(amount);
  // The operation is looked up by its text name, so renaming UpdateCash in the menu needs the same
  // change here.
  if (auto* menu = engine().world().FindComponent(kMainMenuClass, true)) menu->CallOperation("UpdateCash");
}

void DailyRewards::AdvanceDebugTime(int hours) {
  auto& store = engine().store();
  store.SetInt(kDebugTimeKey, SaturatingAdd(store.GetInt(kDebugTimeKey, 0), hours));
  store.Save();
}

}  // namespace hf
