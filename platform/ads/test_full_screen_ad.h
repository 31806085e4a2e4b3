#pragma once
// The test network's full-screen ads. Like a real network's, an ad can be shown
// once, and one held for an hour of real time expires.
#include <memory>

#include "platform/ads/ad_format.h"
#include "platform/ads/full_screen_ad.h"

namespace hf {

class Engine;
class FullScreenPresenter;

inline constexpr double kAdExpirySeconds = 3600;

// What the three formats share: the state of one loaded ad.
class TestAdLife {
 public:
  TestAdLife(Engine& engine, FullScreenPresenter& presenter, AdFormat format);
  bool CanShow() const;
  void Show(std::shared_ptr<FullScreenAd> self, RewardCallback reward);
  void Destroy(FullScreenAd& self);

 private:
  bool Expired() const;
  Engine& engine_;
  FullScreenPresenter& presenter_;
  AdFormat format_;
  double loadedAtTicks_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class TestInterstitialAd final : public InterstitialAd, public std::enable_shared_from_this<TestInterstitialAd> {
 public:
  TestInterstitialAd(Engine& engine, FullScreenPresenter& presenter, AdFormat format)
      : life_(engine, presenter, format) {}
  bool CanShowAd() const override { return life_.CanShow(); }
  void Show() override { life_.Show(shared_from_this(), {}); }
  void Destroy() override { life_.Destroy(*this); }

 private:
  TestAdLife life_;
};

template <class Base>
class TestRewardingAd final : public Base, public std::enable_shared_from_this<TestRewardingAd<Base>> {
 public:
  TestRewardingAd(Engine& engine, FullScreenPresenter& presenter, AdFormat format) : life_(engine, presenter, format) {}
  bool CanShowAd() const override { return life_.CanShow(); }
  void Show(RewardCallback onUserEarnedReward) override {
    life_.Show(this->shared_from_this(), std::move(onUserEarnedReward));
  }
  void Destroy() override { life_.Destroy(*this); }

 private:
  TestAdLife life_;
};

using TestRewardedAd = TestRewardingAd<RewardedAd>;
using TestRewardedInterstitialAd = TestRewardingAd<RewardedInterstitialAd>;

}  // namespace hf
