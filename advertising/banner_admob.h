#pragma once
// One banner placement: ad unit id, anchor position and size, and the
// network's banner view once one exists. The ads manager holds the slots in
// order and decides whether banners may appear at all.
#include <memory>
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/config/game_config.h"
#include "platform/core/reflection.h"

namespace hf {

class Banner_Admob : public Reflectable {
  HF_RECORD(Banner_Admob)
 public:
  enum class BannerPositions {
    TopCentre = 0,
    TopRight = 1,
    TopLeft = 2,
    BottomCentre = 3,
    BottomRight = 4,
    BottomLeft = 5,
    ScreenCentre = 6
  };
  enum class BannerSizes {
    Standard_320x50 = 0,
    Large_320x100 = 1,
    MediumRectangle_300x250 = 2,
    Adaptive_AutoWidthHeight = 3
  };

  bool IsPrivacyPolicyAcceptedBanner = true;
  std::string BannerAdId_Admob;
  BannerPositions Banner_Position = BannerPositions::TopCentre;
  BannerSizes BannerSize = BannerSizes::Standard_320x50;
  std::shared_ptr<BannerView> BannerAdView;

  AdSize GetBannerAdSize() const;
  AdPosition GetBannerPosition() const;
  AdRequest CreateBannerAdRequest() const;
  void CreateBannerAdView();
  void LoadBannerAd();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  // A slot from the deployment settings (names already checked by the config loader).
  static std::shared_ptr<Banner_Admob> FromConfig(const BannerConfig& config);
};

HF_ENUM(Banner_Admob::BannerPositions, {"TopCentre", 0}, {"TopRight", 1}, {"TopLeft", 2}, {"BottomCentre", 3},
        {"BottomRight", 4}, {"BottomLeft", 5}, {"ScreenCentre", 6})
HF_ENUM(Banner_Admob::BannerSizes, {"Standard_320x50", 0}, {"Large_320x100", 1}, {"MediumRectangle_300x250", 2},
        {"Adaptive_AutoWidthHeight", 3})

}  // namespace hf
