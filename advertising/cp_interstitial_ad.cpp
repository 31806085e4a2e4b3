#include "advertising/cp_interstitial_ad.h"

#include "advertising/cp_manager.h"
#include "platform/core/engine.h"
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
  t.Field("UseCountdownToCloseAd", &CPInterstitialAd::UseCountdownToCloseAd);
  t.Field("CountdownTime", &CPInterstitialAd::CountdownTime);
  t.Field("BgImage", &CPInterstitialAd::BgImage);
  t.Field("AdHolder", &CPInterstitialAd::AdHolder);
  t.Field("AdImage", &CPInterstitialAd::AdImage);
  t.Field("AdBtn", &CPInterstitialAd::AdBtn);
  t.Field("AdCloseBtn", &CPInterstitialAd::AdCloseBtn);
  t.Field("CloseIcon", &CPInterstitialAd::CloseIcon);
  t.Field("CountdownText", &CPInterstitialAd::CountdownText);
  t.Field("AdStoreLink", &CPInterstitialAd::AdStoreLink);
  t.Field("IsAdCloseableNow", &CPInterstitialAd::IsAdCloseableNow);
  t.Field("IsAdLoaded", &CPInterstitialAd::IsAdLoaded);
  t.Method("BeforeAdLoadSetup", &CPInterstitialAd::BeforeAdLoadSetup);
  t.Routine("CheckForInterstitialAdCo", &CPInterstitialAd::CheckForInterstitialAdCo);
  t.Method("CanShowAd", &CPInterstitialAd::CanShowAd);
  t.Method("ShowAd", &CPInterstitialAd::ShowAd);
  t.Routine("CountdownCo", &CPInterstitialAd::CountdownCo);
  t.Method("OnAdClick", &CPInterstitialAd::OnAdClick);
  t.Method("OnAdClose", &CPInterstitialAd::OnAdClose);
}

void CPInterstitialAd::Start() {
  if (!CpAdsOn(engine())) {
    gameObject().SetActive(false);
    return;
  }
  AddHandler(AdCloseBtn.get(), "OnAdClose", &CPInterstitialAd::OnAdClose);
  AddHandler(AdBtn.get(), "OnAdClick", &CPInterstitialAd::OnAdClick);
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
  if (!picture) co_return;
  if (auto* image = AdImage.get()) image->picture = picture;
  IsAdLoaded = true;
}

bool CPInterstitialAd::CanShowAd() { return CpAdsOn(engine()) && IsAdLoaded; }

void CPInterstitialAd::ShowAd() {
  if (!CpAdsOn(engine())) return;
  if (UseCountdownToCloseAd) {
    StopCountdown();
    CountdownCoObj = StartRoutine(CountdownCo());
    // A countdown of nothing is over within its first step.
    if (!engine().scheduler().IsRunning(CountdownCoObj)) CountdownCoObj = {};
  } else {
    IsAdCloseableNow = true;
    SetShown(CloseIcon, true);
  }
  if (auto* bg = BgImage.get()) bg->SetEnabled(true);
  SetShown(AdHolder, true);
  IsAdLoaded = false;
}

Routine CPInterstitialAd::CountdownCo() {
  SetShown(CountdownText, true);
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
  StopCountdown();
  BeforeAdLoadSetup();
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
  StopRoutine(checkCo_);
  checkCo_ = StartRoutine(CheckForInterstitialAdCo());
}

void CPInterstitialAd::StopCountdown() {
  if (CountdownCoObj) StopRoutine(CountdownCoObj);
}

}  // namespace hf
