/*
 * Drives one manager through claim, configuration, loading and showing. Awake claims the shared
 * instance and fills gaps from stored and deployed settings; Start configures the network before
 * initialising it, and the callback of that begins the first loads. The full-screen formats run
 * through shared templates: load, keep the ad, attach handlers, then load again when the ad ends
 * or after a back-off. An interstitial reports its end through IsMoveOn, which a caller polls,
 * while a reward is routed by the text in RewardedAdFor. Network callbacks hold a Ref and test it,
 * since the manager may be gone when they run.
 */
#include "advertising/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "advertising/reward_receiver.h"
#include "platform/core/single_instance.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"

namespace hf {

HF_DEFINE_COMPONENT(AdsManager)

Ref<AdsManager> AdsManager::instance;

namespace {

constexpr const char* kAdRemovedKey = "IsAdRemoved";
constexpr const char* kPrivacyKey = "IsPrivacyPolicyAccepted";

bool PrivacyAccepted(const PrefStore& store) { return store.GetString(kPrivacyKey, "No") == "Yes"; }

// One full-screen format as the load and retry steps see it.
template <class Ad>
struct FullScreenFormat {
  // This must equal the name under which Reflect registers the load method, because Invoke and
  // CancelInvoke are handed this text and not a function pointer.
  const char* loadOperation;
  std::shared_ptr<Ad> AdsManager::*held;
  std::string AdsManager::*adUnitId;
  int AdsManager::*attempts;
  void (AdNetwork::*load)(const std::string&, const AdRequest&, AdLoadCallback<Ad>);
  void (AdsManager::*registerHandlers)(Ad&);
};

// These tables are namespace constants that live as long as the program, so a load callback can
// keep a reference to one however late the network answers.
const FullScreenFormat<InterstitialAd> kInterstitial{
    "LoadInterstitialAd_Admob",          &AdsManager::interstitialAd_Admob,
    &AdsManager::InterstitialAdId_Admob, &AdsManager::ReloadInterstitialAdAttempts,
    &AdNetwork::LoadInterstitialAd,      &AdsManager::RegisterInterstitialAdAdmobEventHandlers};
const FullScreenFormat<RewardedAd> kRewarded{
    "LoadRewardedAd_Admob",          &AdsManager::rewardedAd_Admob,
    &AdsManager::RewardedAdId_Admob, &AdsManager::ReloadRewardedAdAttempts,
    &AdNetwork::LoadRewardedAd,      &AdsManager::RegisterRewardedAdAdmobEventHandlers};
const FullScreenFormat<RewardedInterstitialAd> kRewardedInterstitial{
    "LoadRewardedInterstitialAd_Admob",          &AdsManager::rewardedInterstitialAd_Admob,
    &AdsManager::RewardedInterstitialAdId_Admob, &AdsManager::ReloadRewardedInterstitialAdAttempts,
    &AdNetwork::LoadRewardedInterstitialAd,      &AdsManager::RegisterRewardedInterstititialAdAdmobEventHandlers};

// Takes the outcome of one load. A missing ad counts as a failure even without an error, and so
// does an ad that comes with one.
template <class Ad>
void OnFullScreenLoaded(AdsManager& m, const FullScreenFormat<Ad>& f, std::shared_ptr<Ad> ad,
                        const std::optional<LoadAdError>& error) {
  // A retry may still be pending when a load started some other way finishes. Say three failures
  // have left a retry due in 8 s and InterstitialHandler loads at once: if that fails too, the old
  // retry is dropped here and a single new one is set for 16 s.
  m.CancelInvoke(f.loadOperation);
  if (!ad || error) {
    // The counter goes on rising past 6; only the exponent is capped. The first failure turns 0
    // into 1 and so waits 2 to the power 1, 2 s.
    int n = ++(m.*f.attempts);
    // Waits of 2, 4, 8, 16 and 32 s, then 64 s for every later consecutive failure.
    m.Invoke(f.loadOperation, static_cast<float>(std::pow(2.0, std::min(6, n))));
    return;
  }
  // Only an unbroken run of failures lengthens the wait; after a success the next failure starts
  // again at 2 s.
  m.*f.attempts = 0;
  m.*f.held = ad;
  (m.*f.registerHandlers)(*ad);
}

// Replaces the held ad of one format. The old ad is destroyed before the request goes out, so
// until the answer arrives the held pointer is null and the show methods take their "no ad" path.
template <class Ad>
void LoadFullScreen(AdsManager& m, const FullScreenFormat<Ad>& f) {
  if (auto& held = m.*f.held) {
    held->Destroy();
    held.reset();
  }
  Ref<AdsManager> self(&m);
  (AdNetworkFor(m.engine()).*f.load)(m.*f.adUnitId, m.CreateAdmobAdRequest(),
                                     [self, &f](std::shared_ptr<Ad> ad, std::optional<LoadAdError> error) {
                                       if (auto* live = self.get()) OnFullScreenLoaded(*live, f, std::move(ad), error);
                                     });
}

// Closed and failed both end the ad the same way; the other events are of no interest.
void OnAdEnded(FullScreenAd& ad, std::function<void()> then) {
  ad.events.OnAdFullScreenContentClosed = then;
  ad.events.OnAdFullScreenContentFailed = [then](const AdError&) { then(); };
}

// The null pointer only tells EnumInfoOf which enum is meant. A name it does not know gives MA,
// the same rating as the member's default.
AdsManager::MaximumAdContentRatting RatingNamed(const std::string& name) {
  auto* value = EnumInfoOf(static_cast<AdsManager::MaximumAdContentRatting*>(nullptr)).ValueOf(name);
  return value ? static_cast<AdsManager::MaximumAdContentRatting>(*value) : AdsManager::MaximumAdContentRatting::MA;
}

}  // namespace

void AdsManager::Reflect(TypeBuilder<AdsManager>& t) {
  // "Macr" is the stored and scene name; the member goes through accessors that keep it in range.
  t.Property("Macr", &AdsManager::GetMacr, &AdsManager::SetMacr);
  HF_FIELD(t, bannerAd_Admob);
  HF_FIELD(t, InterstitialAdId_Admob);
  HF_FIELD(t, RewardedAdId_Admob);
  HF_FIELD(t, RewardedInterstitialAdId_Admob);
  HF_FIELD(t, AdMayAppearPanel);
  HF_FIELD(t, IsPrivacyPolicyAccepted);
  HF_FIELD(t, RewardedAdFor);
  HF_FIELD(t, ReloadInterstitialAdAttempts);
  HF_FIELD(t, IsMoveOn);
  HF_FIELD(t, ReloadRewardedAdAttempts);
  HF_FIELD(t, ReloadRewardedInterstitialAdAttempts);
  HF_METHOD(t, ShowBanner_Admob);
  HF_METHOD(t, HideBanner_Admob);
  HF_METHOD(t, DestroyBanner_Admob);
  HF_METHOD(t, ShowSimpleBannerOnTop);
  HF_METHOD(t, HideSimpleBannerOnTop);
  HF_METHOD(t, ShowBigBanner);
  HF_METHOD(t, HideBigBanner);
  HF_METHOD(t, ShowInterstitial);
  HF_METHOD(t, MoveOnAfterAd);
  HF_METHOD(t, AfterAd);
  HF_ROUTINE(t, InterstitialHandler);
  HF_METHOD(t, ShowRewardedVideoAd);
  HF_METHOD(t, ShowRewardedInterstitialAd);
  HF_METHOD(t, IsRewardedInterstitialAdNull);
  HF_METHOD(t, RewardedVideoAdResult);
  HF_METHOD(t, RemoveAds);
  HF_METHOD(t, LoadInterstitialAd_Admob);
  HF_METHOD(t, LoadRewardedAd_Admob);
  HF_METHOD(t, LoadRewardedInterstitialAd_Admob);
}

AdsManager* AdsManager::Instance() {
  if (auto* live = instance.get()) return live;
  return MakeNamedInstance(instance, Engine::Current().world(), "AdsManager");
}

// ---- Creation and start-up ---------------------------------------------------------

void AdsManager::Awake() {
  // A second manager stops here, before it can touch the store or the settings.
  if (!ClaimOrDestroy(instance, *this)) return;
  auto& store = engine().store();
  // Written only when absent, so that a "Yes" stored by RemoveAds survives the next start. AdsOn
  // needs the exact text "No", hence the explicit first value.
  if (!store.HasKey(kAdRemovedKey)) store.SetString(kAdRemovedKey, "No");
  // This copy feeds the request configuration and the full-screen requests; banners get a fresh
  // reading in OnNetworkStarted.
  IsPrivacyPolicyAccepted = PrivacyAccepted(store);
  TakeDeploymentSettings();
}

// The "Macr" property comes through here. Code that assigns the member directly leaves
// macrFromScene_ false, and TakeDeploymentSettings then replaces the value.
void AdsManager::SetMacr(MaximumAdContentRatting rating) {
  Macr = rating;
  macrFromScene_ = true;
}

void AdsManager::TakeDeploymentSettings() {
  const auto& ads = engine().config().ads;
  if (InterstitialAdId_Admob.empty()) InterstitialAdId_Admob = ads.interstitialId;
  if (RewardedAdId_Admob.empty()) RewardedAdId_Admob = ads.rewardedId;
  if (RewardedInterstitialAdId_Admob.empty()) RewardedInterstitialAdId_Admob = ads.rewardedInterstitialId;
  // The list is taken whole or not at all: a scene with even one slot gets none from the settings,
  // so slot indexes never mix the two sources.
  if (bannerAd_Admob.empty())
    for (auto& banner : ads.banners) bannerAd_Admob.push_back(Banner_Admob::FromConfig(banner));
  // Emptiness cannot tell whether the rating was set, since the default MA is also a valid choice;
  // the flag tells it instead.
  if (!macrFromScene_) Macr = RatingNamed(ads.contentRating);
}

void AdsManager::Start() {
  // A manager that lost the claim in Awake may still reach Start and must not start the network a
  // second time.
  if (instance.get() != this) return;
  AdNetwork& network = AdNetworkFor(engine());
  // Set ahead of Initialize because the callbacks change members and start loads without any
  // locking.
  network.SetRaiseAdEventsOnMainThread(true);
  // Rating and consent have to be in place before OnNetworkStarted sends the first requests.
  network.SetRequestConfiguration(
      RequestConfiguration{GetMaxAdContentRating(), IsPrivacyPolicyAccepted, TagForChildDirectedTreatment::False});
  Ref<AdsManager> self(this);
  network.Initialize([self](const InitializationStatus&) {
    if (auto* live = self.get()) live->OnNetworkStarted();
  });
}

void AdsManager::OnNetworkStarted() {
  if (AdsOn()) {
    // Banners take the consent stored now, which the player may have given since creation.
    bool accepted = PrivacyAccepted(engine().store());
    for (auto& slot : bannerAd_Admob) {
      // An empty entry is skipped and not removed, so the slots after it keep their index.
      if (!slot) continue;
      slot->IsPrivacyPolicyAcceptedBanner = accepted;
      slot->LoadBannerAd();
    }
    LoadInterstitialAd_Admob();
  }
  // Outside the AdsOn test on purpose: a player who removed ads can still choose to watch one for
  // a reward.
  LoadRewardedAd_Admob();
  LoadRewardedInterstitialAd_Admob();
}

MaxAdContentRating AdsManager::GetMaxAdContentRating() const {
  switch (Macr) {
    case MaximumAdContentRatting::G: return MaxAdContentRating::G;
    case MaximumAdContentRatting::PG: return MaxAdContentRating::PG;
    case MaximumAdContentRatting::T: return MaxAdContentRating::T;
    case MaximumAdContentRatting::MA: return MaxAdContentRating::MA;
    // Leaves the switch for the final return, which also catches a number outside the enum.
    case MaximumAdContentRatting::Unspecified: break;
  }
  return MaxAdContentRating::Unspecified;
}

bool AdsManager::AdsOn() const { return engine().store().GetString(kAdRemovedKey, "") == "No"; }

void AdsManager::RemoveAds(bool removed) { engine().store().SetString(kAdRemovedKey, removed ? "Yes" : "No"); }

// ---- Full-screen loads -------------------------------------------------------------

AdRequest AdsManager::CreateAdmobAdRequest() const {
  AdRequest::Builder builder;
  // Without consent the request asks for non-personalised ads (npa) and restricted data processing
  // (rdp); with consent neither extra is sent.
  if (!IsPrivacyPolicyAccepted) builder.AddExtra("npa", "1").AddExtra("rdp", "1");
  return builder.Build();
}

void AdsManager::LoadInterstitialAd_Admob() {
  // The test is repeated on every load because a retry or a reload after closing can come due
  // after RemoveAds(true); the chain of loads ends here.
  if (!AdsOn()) return;
  LoadFullScreen(*this, kInterstitial);
}

void AdsManager::LoadRewardedAd_Admob() { LoadFullScreen(*this, kRewarded); }

void AdsManager::LoadRewardedInterstitialAd_Admob() { LoadFullScreen(*this, kRewardedInterstitial); }

// Handlers belong to one ad object, so OnFullScreenLoaded attaches them anew to each ad it keeps.
// AfterAd runs before the reload, which frees the waiting caller without regard to how the next
// load goes.
void AdsManager::RegisterInterstitialAdAdmobEventHandlers(InterstitialAd& ad) {
  Ref<AdsManager> self(this);
  OnAdEnded(ad, [self] {
    if (auto* live = self.get()) {
      live->AfterAd();
      live->LoadInterstitialAd_Admob();
    }
  });
}

// Ending a rewarded ad only fetches the next one. The reward itself arrives through the callback
// given to Show in ShowRewardingAd.
void AdsManager::RegisterRewardedAdAdmobEventHandlers(RewardedAd& ad) {
  Ref<AdsManager> self(this);
  OnAdEnded(ad, [self] {
    if (auto* live = self.get()) live->LoadRewardedAd_Admob();
  });
}

void AdsManager::RegisterRewardedInterstititialAdAdmobEventHandlers(RewardedInterstitialAd& ad) {
  Ref<AdsManager> self(this);
  OnAdEnded(ad, [self] {
    if (auto* live = self.get()) live->LoadRewardedInterstitialAd_Admob();
  });
}

// ---- Interstitial hand-off ---------------------------------------------------------

void AdsManager::ShowInterstitial() {
  // With ads off, AfterAd still has to run, or a caller polling MoveOnAfterAd could wait for an ad
  // that never comes.
  if (!AdsOn()) return AfterAd();
  StartRoutine(InterstitialHandler());
}

Routine AdsManager::InterstitialHandler() {
  // Cleared before the wait, since the last ad left it true and a polling caller would go on at
  // once.
  IsMoveOn = false;
  SetNoticeShown(true);
  // Real time: the notice also ends while the game is paused.
  co_await WaitRealSeconds(1);
  // Tested after the notice, so an ad that finished loading during that second is still used.
  if (interstitialAd_Admob && interstitialAd_Admob->CanShowAd()) {
    // The caller waits on until the ad's closed or failed event runs AfterAd.
    interstitialAd_Admob->Show();
    co_return;
  }
  AfterAd();
  // Tries again at once without waiting for a pending back-off.
  LoadInterstitialAd_Admob();
}

void AdsManager::AfterAd() {
  SetNoticeShown(false);
  IsMoveOn = true;
}

void AdsManager::SetNoticeShown(bool shown) {
  if (auto* panel = AdMayAppearPanel.get()) panel->SetActive(shown);
}

// ---- Rewarded formats --------------------------------------------------------------

void AdsManager::ShowRewardedVideoAd() { ShowRewardingAd(rewardedAd_Admob.get(), &AdsManager::LoadRewardedAd_Admob); }

void AdsManager::ShowRewardedInterstitialAd() {
  ShowRewardingAd(rewardedInterstitialAd_Admob.get(), &AdsManager::LoadRewardedInterstitialAd_Admob);
}

// Shared by both rewarded formats through their common base. When an ad is shown, its ended
// handler does the reload; when none can be shown, no such event will come, so the failure is
// reported and `reload` is called here.
void AdsManager::ShowRewardingAd(RewardingAd* ad, void (AdsManager::*reload)()) {
  if (ad && ad->CanShowAd()) {
    Ref<AdsManager> self(this);
    ad->Show([self](const Reward&) {
      if (auto* live = self.get()) live->RewardedVideoAdResult(true);
    });
    return;
  }
  RewardedVideoAdResult(false);
  (this->*reload)();
}

// RewardedAdFor has to be set before the ad is shown and is not cleared here. "FreeCoinsRV" pays
// on success and shows a notice on failure; "FreeCoinsRI" pays on success and stays silent on
// failure; other values, such as the initial "None", do nothing.
void AdsManager::RewardedVideoAdResult(bool success) {
  // The menu may be gone by the time a reward lands (a level loaded under the ad).
  RewardReceiver* menu = RegisteredRewardReceiver(engine());
  if (!menu) return;
  if (success && RewardedAdFor == "FreeCoinsRI")
    menu->GiveRewardAfterRewardedInterAd();
  else if (success && RewardedAdFor == "FreeCoinsRV")
    menu->GiveRewardAfterRewardedVideoAd();
  else if (!success && RewardedAdFor == "FreeCoinsRV")
    menu->ShowNoAdNotification();
}

// ---- Banners by index --------------------------------------------------------------

Banner_Admob* AdsManager::Slot(int slot) {
  // With two banners, slots 0 and 1 pass while -1 and 2 give null. Callers treat null alike,
  // whether the ads are removed, the index is out of range or the entry is empty.
  if (!AdsOn() || slot < 0 || slot >= static_cast<int>(bannerAd_Admob.size())) return nullptr;
  return bannerAd_Admob[slot].get();
}

void AdsManager::ShowBanner_Admob(int slot) {
  if (auto* s = Slot(slot)) s->ShowBanner();
}

void AdsManager::HideBanner_Admob(int slot) {
  auto* s = Slot(slot);
  // The view is tested because a slot has none until its first load or show.
  if (s && s->BannerAdView) s->BannerAdView->Hide();
}

void AdsManager::DestroyBanner_Admob(int slot) {
  if (auto* s = Slot(slot)) s->DestroyBanner();
}

}  // namespace hf
