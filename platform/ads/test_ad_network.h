#pragma once
// Our own ad network, used on desktop and in tests. It behaves as a real one
// does: loads answer after a latency in real time with an ad, no fill or an
// error (by the configured fill rate and its own seeded random source, unless a
// tester forces the answer), full-screen ads are overlays on top of everything,
// banners are UI elements above the scene. Every callback reaches the game
// through the engine's event queue. Requests and the global configuration are
// recorded for inspection.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/full_screen_presenter.h"
#include "platform/ads/test_ad_network_settings.h"
#include "platform/engine/engine.h"

namespace hf {

struct AdLoadRecord {
  AdFormat format;
  std::string adUnitId;
  std::string extras;                // "npa=1,rdp=1", empty for none
  std::optional<LoadAdError> error;  // none: the load was filled
  double requestedAt = 0;            // real seconds of this run
  double answeredAt = -1;            // -1 while the answer is on its way
};

class TestAdNetwork : public Service, public AdNetwork {
 public:
  explicit TestAdNetwork(Engine& engine);

  void SetRaiseAdEventsOnMainThread(bool onMainThread) override { mainThreadEvents_ = onMainThread; }
  void SetRequestConfiguration(const RequestConfiguration& config) override { configuration_ = config; }
  void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
  void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                          AdLoadCallback<InterstitialAd> onLoaded) override;
  void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                      AdLoadCallback<RewardedAd> onLoaded) override;
  void LoadRewardedInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                  AdLoadCallback<RewardedInterstitialAd> onLoaded) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;

  // Records the request and answers it after the latency.
  void Request(AdFormat format, const std::string& adUnitId, const AdRequest& request,
               std::function<void(const std::optional<LoadAdError>&)> answer);

  // Inspection.
  const std::vector<AdLoadRecord>& Loads() const { return loads_; }
  int LoadCount(AdFormat format) const;
  std::string LastExtras(AdFormat format) const;
  // "rating=MA,sameAppKey=false,childDirected=false"; "none" before any configuration.
  std::string ConfigurationText() const;
  bool RaisesEventsOnMainThread() const { return mainThreadEvents_; }
  int InitializeCount() const { return initializeCount_; }

  // The full-screen ad on screen, for the player's and the driver's actions.
  FullScreenPresenter& presenter() { return presenter_; }
  Engine& engine() { return engine_; }

 private:
  friend class Engine;  // steps Tick once a frame
  struct PendingAnswer {
    double dueTicks;
    std::function<void()> deliver;
  };
  template <class Ad, class Made>
  void LoadFullScreen(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      AdLoadCallback<Ad> onLoaded);
  std::optional<LoadAdError> Decide(AdFormat format, const std::string& adUnitId);
  TestAdNetworkSettings& settings() { return engine_.device().Get<TestAdNetworkSettings>(); }
  double LatencySeconds();
  void Tick();

  Engine& engine_;
  RandomSource random_;
  FullScreenPresenter presenter_;
  std::vector<PendingAnswer> pending_;
  std::vector<AdLoadRecord> loads_;
  std::optional<RequestConfiguration> configuration_;
  bool mainThreadEvents_ = false;
  int initializeCount_ = 0;
};

}  // namespace hf
