#pragma once
// The full-screen ad on screen, from show to its one closing event. Whatever
// happens meanwhile (the player closes it, the show fails, the ad is destroyed,
// its view disappears) the ad's handlers get exactly one closed or failed event.
#include <memory>
#include <optional>

#include "platform/ads/ad_format.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/full_screen_ad_view.h"

namespace hf {

class Engine;

// Real seconds a rewarded format plays before the reward is earned.
inline constexpr double kRewardCountdownSeconds = 5;

class FullScreenPresenter {
 public:
  explicit FullScreenPresenter(Engine& engine) : engine_(engine) {}

  std::optional<AdFormat> Showing() const;
  bool IsShowing(const FullScreenAd& ad) const { return show_ && show_->ad.get() == &ad; }
  // Puts the ad on screen; `reward` is empty for interstitials.
  void Begin(std::shared_ptr<FullScreenAd> ad, AdFormat format, RewardCallback reward);
  // Each frame: the countdown, and a view that vanished.
  void Tick();

  // The player dismisses the ad (no reward while the countdown runs).
  void Close();
  // Ends the countdown at once; false when the ad on screen pays no reward.
  bool EarnReward();
  void Fail(const AdError& error);
  void Click();

 private:
  struct Show {
    std::shared_ptr<FullScreenAd> ad;
    AdFormat format;
    RewardCallback reward;
    double rewardAtTicks = 0;
    bool rewarded = false;
    FullScreenAdView view;
  };
  void End(std::optional<AdError> failure);
  void PayReward();
  void SetAudioPaused(bool paused);

  Engine& engine_;
  std::optional<Show> show_;
};

// Queues one of an ad's events for the next event step.
void PostFailed(Engine& engine, std::shared_ptr<FullScreenAd> ad, AdError error);

}  // namespace hf
