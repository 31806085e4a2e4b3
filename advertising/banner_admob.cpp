/*
 * Wraps one banner view of the ad network and creates it on demand. Loading creates the view if
 * needed and leaves it hidden, showing loads first when there is no view, and destroying returns
 * the slot to its initial state. The consent flag must be set before a load, since the request is
 * built from it at that moment.
 */
#include "advertising/banner_admob.h"

#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_RECORD(Banner_Admob)

void Banner_Admob::Reflect(TypeBuilder<Banner_Admob>& t) {
  HF_FIELD(t, IsPrivacyPolicyAcceptedBanner);
  HF_FIELD(t, BannerAdId_Admob);
  HF_FIELD(t, Banner_Position);
  HF_FIELD(t, BannerSize);
  HF_METHOD(t, CreateBannerAdView);
  HF_METHOD(t, LoadBannerAd);
  HF_METHOD(t, ShowBanner);
  HF_METHOD(t, HideBanner);
  HF_METHOD(t, DestroyBanner);
}

AdSize Banner_Admob::GetBannerAdSize() const {
  switch (BannerSize) {
    case BannerSizes::Large_320x100: return AdSize::Custom(320, 100);
    case BannerSizes::MediumRectangle_300x250: return AdSize::MediumRectangle();
    case BannerSizes::Adaptive_AutoWidthHeight: return AdSize::AnchoredAdaptive(AdSize::kFullWidth);
    // The standard size shares the final return with any value outside the enum.
    case BannerSizes::Standard_320x50: break;
  }
  return AdSize::Banner();
}

AdPosition Banner_Admob::GetBannerPosition() const {
  switch (Banner_Position) {
    case BannerPositions::TopRight: return AdPosition::TopRight;
    case BannerPositions::TopLeft: return AdPosition::TopLeft;
    case BannerPositions::BottomCentre: return AdPosition::Bottom;
    case BannerPositions::BottomRight: return AdPosition::BottomRight;
    case BannerPositions::BottomLeft: return AdPosition::BottomLeft;
    case BannerPositions::ScreenCentre: return AdPosition::Center;
    case BannerPositions::TopCentre: break;
  }
  return AdPosition::Top;
}

AdRequest Banner_Admob::CreateBannerAdRequest() const {
  AdRequest::Builder builder;
  // The flag is the slot's own copy, which the ads manager refreshes before the first load.
  if (!IsPrivacyPolicyAcceptedBanner) builder.AddExtra("npa", "1").AddExtra("rdp", "1");
  return builder.Build();
}

// The old view is destroyed first, so that it does not stay behind without an owner. Id, size and
// position are read only here; a later change to them needs a new view.
void Banner_Admob::CreateBannerAdView() {
  if (BannerAdView) {
    BannerAdView->Destroy();
    BannerAdView.reset();
  }
  BannerAdView =
      AdNetworkFor(Engine::Current()).CreateBannerView(BannerAdId_Admob, GetBannerAdSize(), GetBannerPosition());
}

void Banner_Admob::LoadBannerAd() {
  // An existing view is reused, so a repeated load asks for new content at the same place and
  // size.
  if (!BannerAdView) CreateBannerAdView();
  BannerAdView->LoadAd(CreateBannerAdRequest());
  // A freshly loaded banner stays off screen until it is asked for.
  BannerAdView->Hide();
}

void Banner_Admob::ShowBanner() {
  // LoadBannerAd ends by hiding the view, so Show has to come after it.
  if (!BannerAdView) LoadBannerAd();
  BannerAdView->Show();
}

void Banner_Admob::HideBanner() {
  if (BannerAdView) BannerAdView->Hide();
}

void Banner_Admob::DestroyBanner() {
  if (!BannerAdView) return;
  BannerAdView->Destroy();
  // A null view is what makes the next ShowBanner or LoadBannerAd build a new one.
  BannerAdView.reset();
}

std::shared_ptr<Banner_Admob> Banner_Admob::FromConfig(const BannerConfig& config) {
  auto slot = std::make_shared<Banner_Admob>();
  slot->BannerAdId_Admob = config.id;
  // A name without a match leaves the member's default: TopCentre here, and Standard_320x50 for
  // the size below.
  if (auto* p = EnumInfoOf(static_cast<BannerPositions*>(nullptr)).ValueOf(config.position))
    slot->Banner_Position = static_cast<BannerPositions>(*p);
  if (auto* s = EnumInfoOf(static_cast<BannerSizes*>(nullptr)).ValueOf(config.size))
    slot->BannerSize = static_cast<BannerSizes>(*s);
  return slot;
}

}  // namespace hf
