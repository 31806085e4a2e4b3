#pragma once
// Full-screen ad handles as the network hands them out after a load: the
// interstitial, the rewarded ad and the rewarded interstitial. Their events
// arrive on the main thread, between frames.
#include <functional>
#include <memory>
#include <optional>

#include "platform/ads/ad_results.h"

namespace hf {

struct FullScreenAdEvents {
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // False once shown, destroyed or expired.
  virtual bool CanShowAd() const = 0;
  // Releases the ad; one on screen is taken down and ends with the failed event.
  virtual void Destroy() = 0;
  FullScreenAdEvents events;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

using RewardCallback = std::function<void(const Reward&)>;

// The two formats that pay a reward once the player has watched long enough.
class RewardingAd : public FullScreenAd {
 public:
  virtual void Show(RewardCallback onUserEarnedReward) = 0;
};

class RewardedAd : public RewardingAd {};
class RewardedInterstitialAd : public RewardingAd {};

// A load answers exactly once: an ad and no error, or no ad and an error.
template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)>;

}  // namespace hf
