/*
 * Turns one randomly picked entry of the manager's list into a clickable picture. Start launches
 * one of two routines, which share CheckForSectionCo and differ only in the flag and list they
 * read from CPManager. Control then runs through SetupAd to the download and decode. Showing the
 * button is the last step, so a failure on the way leaves it hidden.
 */
#include "advertising/cp_banner_ad.h"

#include "advertising/cp_manager.h"
#include "advertising/cp_picture.h"
#include "platform/engine/engine.h"
#include "platform/links/url_opener.h"
#include "platform/net/web_service.h"

namespace hf {

HF_DEFINE_COMPONENT(CPBannerAd)

void CPBannerAd::Reflect(TypeBuilder<CPBannerAd>& t) {
  HF_FIELD(t, bannerAdType);
  HF_FIELD(t, MyAdBtn);
  HF_FIELD(t, AdBtnObj);
  HF_FIELD(t, AdImage);
  HF_FIELD(t, AdStoreLink);
  HF_ROUTINE(t, CheckForBannerIconAdCo);
  HF_ROUTINE(t, CheckForBannerRectAdCo);
  HF_METHOD(t, OnAdClick);
}

void CPBannerAd::Start() {
  Button* button = MyAdBtn.get();
  Image* image = button ? button->gameObject().GetComponent<Image>() : nullptr;
  if (!image) return;
  AdImage = image;
  AdBtnObj = &button->gameObject();
  SetButtonShown(false);
  if (CpAdsOn(engine())) {
    StartRoutine(bannerAdType == BannerAdType::Icon ? CheckForBannerIconAdCo() : CheckForBannerRectAdCo());
    return;
  }
  engine().world().Destroy(AdBtnObj.get());
  engine().world().Destroy(&gameObject());
}

Routine CPBannerAd::CheckForBannerIconAdCo() {
  return CheckForSectionCo(&CPManager::BannerIconAdNodeStatus, &CPManager::GetBannerIconAdsList);
}

Routine CPBannerAd::CheckForBannerRectAdCo() {
  return CheckForSectionCo(&CPManager::BannerRectAdNodeStatus, &CPManager::GetBannerRectAdsList);
}

Routine CPBannerAd::CheckForSectionCo(ReadyTest ready, ListGetter list) {
  CPManager::Instance();
  // The manager is looked up again at each check, so no pointer to it is held across the wait.
  co_await WaitUntil([ready] { return (CPManager::Instance()->*ready)(); });
  const std::vector<XmlNode>& ads = (CPManager::Instance()->*list)();
  if (ads.empty()) co_return;
  SetupAd(ads[engine().random().Index(static_cast<int>(ads.size()))]);
}

void CPBannerAd::SetupAd(XmlNode ad) {
  // Both texts are copied out of the entry before anything waits, so a list replaced during the
  // download cannot pull them away.
  AdStoreLink = AdText(ad, kAdStoreLink);
  StartRoutine(DownloadBannerAdImageCo(AdText(ad, kAdImageLink)));
}

Routine CPBannerAd::DownloadBannerAdImageCo(std::string imageLink) {
  auto request = engine().Get<WebService>().Get(imageLink, HttpBodyKind::Picture);
  co_await WaitForRequest(*request);
  if (!request->Succeeded()) co_return;
  auto decode = StartPromotionPicture(engine(), request->TakeBody(), AdImage ? &AdImage->gameObject() : nullptr);
  co_await WaitForPicture(*decode);
  auto picture = PromotionTexture(engine(), *decode, "CPBannerAd");
  // The image or the button may have gone during the two waits, so both references are tested
  // again before use.
  if (!picture || !AdImage || !MyAdBtn) co_return;
  AdImage->picture = picture;
  Ref<CPBannerAd> self(this);
  // The listener holds a Ref instead of a bare this, so a click after the component is gone does
  // nothing.
  MyAdBtn->AddListener("CPBannerAd", "OnAdClick", [self] {
    if (auto* banner = self.get()) banner->OnAdClick();
  });
  SetButtonShown(true);
}

void CPBannerAd::OnAdClick() {
  engine().Get<UrlOpener>().Open(AdStoreLink);
  SetButtonShown(false);
  gameObject().SetActive(false);
}

void CPBannerAd::SetButtonShown(bool shown) {
  if (auto* button = AdBtnObj.get()) button->SetActive(shown);
}

}  // namespace hf
