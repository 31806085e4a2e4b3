#pragma once
// The four kinds of ad the test network serves, by the names the driver uses.
#include <array>
#include <optional>
#include <string_view>

namespace hf {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner };

inline constexpr std::array<AdFormat, 4> kAdFormats = {AdFormat::Interstitial, AdFormat::Rewarded,
                                                       AdFormat::RewardedInterstitial, AdFormat::Banner};

// "interstitial", "rewarded", "rewarded-interstitial", "banner".
std::string_view AdFormatName(AdFormat format);
std::optional<AdFormat> ParseAdFormat(std::string_view name);

}  // namespace hf
