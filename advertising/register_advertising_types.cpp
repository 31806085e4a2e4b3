/*
 * Makes the advertising types known to the type registry with one RegisterType call each, so a
 * type added to this set needs its own call here.
 */
#include "advertising/register_advertising_types.h"

#include "advertising/ads_manager.h"
#include "advertising/banner_admob.h"
#include "advertising/cp_ad_entry.h"
#include "advertising/cp_banner_ad.h"
#include "advertising/cp_interstitial_ad.h"
#include "advertising/cp_manager.h"

namespace hf {

void RegisterAdvertisingTypes() {
  RegisterType<AdsManager>();
  RegisterType<Banner_Admob>();
  RegisterType<CpAdEntry>();
  RegisterType<CPBannerAd>();
  RegisterType<CPInterstitialAd>();
  RegisterType<CPManager>();
}

}  // namespace hf
