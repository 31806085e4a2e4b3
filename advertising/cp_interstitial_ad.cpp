/*
 * Runs a repeating cycle: hide and reset, wait for the manager's next picture, show it on request,
 * then start over after a click or a close. IsAdLoaded guards showing and IsAdCloseableNow guards
 * closing. The handles of the check and countdown routines are kept so that a new cycle can stop
 * what is left of the old one.
 */
#include "advertising/cp_interstitial_ad.h"

#include "advertising/cp_manager.h"
#include "platform/engine/engine.h"
#include "platform/links/url_opener.h"
#include "platform/ui/text.h"

namespace hf {

HF_DEFINE_COMPONENT(CPInterstitialAd)

namespace {

void SetShown(const ObjectRef& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

void CPInterstitialAd::Reflect(TypeBuilder<CPInterstitialAd>& t) {
  HF_FIELD(t, UseCountdownToCloseAd);
  HF_FIELD(t, CountdownTime);
  HF_FIELD(t, BgImage);
  HF_FIELD(t, AdHolder);
  HF_FIELD(t, AdImage);
  HF_FIELD(t, AdBtn);
  HF_FIELD(t, AdCloseBtn);
  HF_FIELD(t, CloseIcon);
  HF_FIELD(t, CountdownText);
  HF_FIELD(t, AdStoreLink);
  HF_FIELD(t, IsAdCloseableNow);
  HF_FIELD(t, IsAdLoaded);
  HF_METHOD(t, BeforeAdLoadSetup);
  HF_ROUTINE(t, CheckForInterstitialAdCo);
  HF_METHOD(t, CanShowAd);
  HF_METHOD(t, ShowAd);
  HF_ROUTINE(t, CountdownCo);
  HF_METHOD(t, OnAdClick);
  HF_METHOD(t, OnAdClose);
}

void CPInterstitialAd::Start() {
  if (!CpAdsOn(engine())) {
    gameObject().SetActive(false);
    return;
  }
  AddHandler(AdCloseBtn.get(), "OnAdClose", &CPInterstitialAd::OnAdClose);
  AddHandler(AdBtn.get(), "OnAdClick", &CPInterstitialAd::OnAdClick);
  // Has to precede the check routine, which sets the IsAdLoaded flag that this call clears.
  BeforeAdLoadSetup();
  checkCo_ = StartRoutine(CheckForInterstitialAdCo());
}

void CPInterstitialAd::AddHandler(Button* button, const char* name, void (CPInterstitialAd::*handler)()) {
  if (!button) return;
  Ref<CPInterstitialAd> self(this);
  button->AddListener("CPInterstitialAd", name, [self, handler] {
    if (auto* ad = self.get()) (ad->*handler)();
  });
}

void CPInterstitialAd::BeforeAdLoadSetup() {
  if (auto* bg = BgImage.get()) bg->SetEnabled(false);
  SetShown(AdHolder, false);
  SetShown(CloseIcon, false);
  SetShown(CountdownText, false);
  IsAdCloseableNow = false;
  IsAdLoaded = false;
}

Routine CPInterstitialAd::CheckForInterstitialAdCo() {
  CPManager::Instance();
  co_await WaitUntil([] { return CPManager::Instance()->IsInterstitialAdReady(); });
  CPManager* manager = CPManager::Instance();
  AdStoreLink = manager->GetInterstitialAdStoreLink();
  auto picture = manager->GetInterstitialAdImage();
  // Without a picture IsAdLoaded stays false, so CanShowAd keeps the overlay from being offered.
  if (!picture) co_return;
  if (auto* image = AdImage.get()) image->picture = picture;
  IsAdLoaded = true;
}

bool CPInterstitialAd::CanShowAd() { return CpAdsOn(engine()) && IsAdLoaded; }

void CPInterstitialAd::ShowAd() {
  if (!CpAdsOn(engine())) return;
  if (UseCountdownToCloseAd) {
    // A second ShowAd would otherwise leave two countdowns writing the same text.
    StopCountdown();
    // With CountdownTime 0 the routine finishes, and clears the handle, before this assignment
    // stores it again.
    CountdownCoObj = StartRoutine(CountdownCo());
    // A countdown of nothing is over within its first step.
    if (!engine().scheduler().IsRunning(CountdownCoObj)) CountdownCoObj = {};
  } else {
    IsAdCloseableNow = true;
    SetShown(CloseIcon, true);
  }
  if (auto* bg = BgImage.get()) bg->SetEnabled(true);
  SetShown(AdHolder, true);
  // One picture is offered once; CanShowAd stays false until the next check succeeds.
  IsAdLoaded = false;
}

Routine CPInterstitialAd::CountdownCo() {
  SetShown(CountdownText, true);
  // A time of 3 shows 3, 2, 1 and allows closing after three seconds. A time of 2.5 shows 2.5,
  // 1.5, 0.5 and also takes three, since each step waits a full second.
  for (float left = CountdownTime; left > 0; left -= 1) {
    if (auto* object = CountdownText.get())
      if (auto* text = object->GetComponent<Text>()) text->text = FormatFloat(left);
    co_await WaitRealSeconds(1);
  }
  IsAdCloseableNow = true;
  SetShown(CloseIcon, true);
  SetShown(CountdownText, false);
  CountdownCoObj = {};
}

void CPInterstitialAd::OnAdClick() {
  // A countdown left running would later bring up the close icon on a hidden overlay.
  StopCountdown();
  BeforeAdLoadSetup();
  // Opened before the next check starts, because that routine overwrites AdStoreLink.
  engine().Get<UrlOpener>().Open(AdStoreLink);
  StartWaitingForNextAd();
}

void CPInterstitialAd::OnAdClose() {
  if (!IsAdCloseableNow) return;
  BeforeAdLoadSetup();
  StartWaitingForNextAd();
}

void CPInterstitialAd::StartWaitingForNextAd() {
  CPManager::Instance()->LoadInterstitialAd();
  // Two checks at once would both write the link and the picture.
  StopRoutine(checkCo_);
  checkCo_ = StartRoutine(CheckForInterstitialAdCo());
}

void CPInterstitialAd::StopCountdown() {
  if (CountdownCoObj) StopRoutine(CountdownCoObj);
}

}  // namespace hf
