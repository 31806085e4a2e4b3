#pragma once
// The one owner of the ad network: configures and starts it once per run,
// keeps one ad of each full-screen format loaded (retrying failed loads with a
// growing back-off, each format on its own), drives the banner slots by index,
// shows the interstitial behind a one-second notice while telling the waiting
// caller when play may go on, and routes rewards back to the main menu.
// Banners and interstitials stay silent once "IsAdRemoved" is not "No";
// rewarded formats ignore the flag.
#include <memory>
#include <string>
#include <vector>

#include "advertising/banner_admob.h"
#include "platform/ads/ad_network.h"
#include "platform/core/reflection.h"

namespace hf {

class AdsManager : public Component {
  HF_COMPONENT(AdsManager)
 public:
  enum class MaximumAdContentRatting { G = 0, PG = 1, T = 2, MA = 3, Unspecified = 4 };

  // The live manager; made on demand as the object "AdsManager" when none exists.
  static AdsManager* Instance();

  // Fields the scene leaves empty (ids, slots, rating) come from the deployment settings.
  MaximumAdContentRatting Macr = MaximumAdContentRatting::MA;
  std::vector<std::shared_ptr<Banner_Admob>> bannerAd_Admob;
  std::string InterstitialAdId_Admob;
  std::string RewardedAdId_Admob;
  std::string RewardedInterstitialAdId_Admob;
  std::shared_ptr<InterstitialAd> interstitialAd_Admob;
  std::shared_ptr<RewardedAd> rewardedAd_Admob;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAd_Admob;
  ObjectRef AdMayAppearPanel;
  bool IsPrivacyPolicyAccepted = true;
  std::string RewardedAdFor = "None";
  int ReloadInterstitialAdAttempts = 0;
  bool IsMoveOn = false;
  int ReloadRewardedAdAttempts = 0;
  int ReloadRewardedInterstitialAdAttempts = 0;

  void Awake() override;
  void Start() override;

  void ShowBanner_Admob(int slot);
  void HideBanner_Admob(int slot);
  void DestroyBanner_Admob(int slot);
  void ShowSimpleBannerOnTop() { ShowBanner_Admob(0); }
  void HideSimpleBannerOnTop() { HideBanner_Admob(0); }
  void ShowBigBanner() { ShowBanner_Admob(1); }
  void HideBigBanner() { HideBanner_Admob(1); }

  void ShowInterstitial();
  bool MoveOnAfterAd() { return IsMoveOn; }
  void AfterAd();
  Routine InterstitialHandler();

  void ShowRewardedVideoAd();
  void ShowRewardedInterstitialAd();
  bool IsRewardedInterstitialAdNull() { return !rewardedInterstitialAd_Admob; }
  void RewardedVideoAdResult(bool success);
  void RemoveAds(bool removed);

  void LoadInterstitialAd_Admob();
  void LoadRewardedAd_Admob();
  void LoadRewardedInterstitialAd_Admob();
  AdRequest CreateAdmobAdRequest() const;
  MaxAdContentRating GetMaxAdContentRating() const;
  void RegisterInterstitialAdAdmobEventHandlers(InterstitialAd& ad);
  void RegisterRewardedAdAdmobEventHandlers(RewardedAd& ad);
  void RegisterRewardedInterstititialAdAdmobEventHandlers(RewardedInterstitialAd& ad);

 private:
  MaximumAdContentRatting GetMacr() const { return Macr; }
  void SetMacr(MaximumAdContentRatting rating);
  void TakeDeploymentSettings();
  void OnNetworkStarted();
  bool AdsOn() const;
  Banner_Admob* Slot(int slot);
  void ShowRewardingAd(RewardingAd* ad, void (AdsManager::*reload)());
  void SetNoticeShown(bool shown);

  static Ref<AdsManager> instance;
  bool macrFromScene_ = false;
};

HF_ENUM(AdsManager::MaximumAdContentRatting, {"G", 0}, {"PG", 1}, {"T", 2}, {"MA", 3}, {"Unspecified", 4})

}  // namespace hf
