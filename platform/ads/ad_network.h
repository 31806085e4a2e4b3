#pragma once
// The mobile ad network as the game uses it: global options and configuration,
// start-up, loads of the three full-screen formats, banner views.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_request.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/request_configuration.h"

namespace hf {

class Engine;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // Ad events and callbacks come through the engine's main-thread queue; set before anything else.
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
  virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;

  virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                  AdLoadCallback<InterstitialAd> onLoaded) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                              AdLoadCallback<RewardedAd> onLoaded) = 0;
  virtual void LoadRewardedInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                          AdLoadCallback<RewardedInterstitialAd> onLoaded) = 0;

  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) = 0;
};

// The network this build talks to.
AdNetwork& AdNetworkFor(Engine& engine);

}  // namespace hf
