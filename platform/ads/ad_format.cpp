/*
 * Maps ad formats to text names and back; parsing searches with the naming function, so the two
 * directions cannot disagree.
 */
#include "platform/ads/ad_format.h"

namespace hf {

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded-interstitial";
    case AdFormat::Banner: break;
  }
  return "banner";
}

// The match is exact and case-sensitive; an unknown name gives no value.
std::optional<AdFormat> ParseAdFormat(std::string_view name) {
  for (AdFormat f : kAdFormats)
    if (AdFormatName(f) == name) return f;
  return std::nullopt;
}

}  // namespace hf
