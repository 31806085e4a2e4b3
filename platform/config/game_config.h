#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// One banner placement; position and size hold one of the names listed below.
struct BannerConfig {
  std::string id;
  std::string position;
  std::string size;
  friend bool operator==(const BannerConfig&, const BannerConfig&) = default;
};

inline constexpr std::array<std::string_view, 7> kBannerPositionNames = {
    "TopCentre", "TopRight", "TopLeft", "BottomCentre", "BottomRight", "BottomLeft", "ScreenCentre"};
inline constexpr std::array<std::string_view, 4> kBannerSizeNames = {
    "Standard_320x50", "Large_320x100", "MediumRectangle_300x250", "Adaptive_AutoWidthHeight"};
inline constexpr std::array<std::string_view, 5> kContentRatingNames = {"G", "PG", "T", "MA", "Unspecified"};

// Deployment settings. The defaults are what a build runs with when no file is given;
// docs/config.md describes every key.
struct GameConfig {
  std::string packageIdentifier = "com.huefire.paintball";
  struct Links {
    std::string privacyPolicy = "https://huefire.example/privacy";
    std::string developerPage = "https://play.google.com/store/apps/dev?id=5700313618786177705";
    std::string storePagePrefix = "https://play.google.com/store/apps/details?id=";
    std::string storePackageName = "com.huefire.paintball";
    friend bool operator==(const Links&, const Links&) = default;
  } links;
  struct Ads {
    std::string interstitialId = "test-interstitial";
    std::string rewardedId = "test-rewarded";
    std::string rewardedInterstitialId = "test-rewarded-interstitial";
    std::vector<BannerConfig> banners = {{"test-banner-top", "TopCentre", "Standard_320x50"},
                                         {"test-banner-big", "BottomCentre", "MediumRectangle_300x250"}};
    std::string contentRating = "MA";
    struct TestNetwork {
      double fillRate = 1.0;
      double latencySeconds = 0.5;
      uint64_t seed = 1;
      friend bool operator==(const TestNetwork&, const TestNetwork&) = default;
    } testNetwork;
    friend bool operator==(const Ads&, const Ads&) = default;
  } ads;
  struct CrossPromotion {
    std::string baseAddress;  // no promotion server: nothing is downloaded
    std::string caFile;
    friend bool operator==(const CrossPromotion&, const CrossPromotion&) = default;
  } crossPromotion;
  struct Http {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    friend bool operator==(const Http&, const Http&) = default;
  } http;
  struct Random {
    uint64_t seed = 12345;
    friend bool operator==(const Random&, const Random&) = default;
  } random;
  friend bool operator==(const GameConfig&, const GameConfig&) = default;
};

inline constexpr std::uintmax_t kMaxConfigFileBytes = 1024 * 1024;

struct ConfigResult {
  std::optional<GameConfig> config;
  std::string error;  // "<source>: <where>: <what>" when config is empty
};

// Keys the text leaves out keep their defaults; unknown keys, wrong types and
// values out of range are errors naming the key by its dotted path.
ConfigResult ParseGameConfig(const std::string& text, const std::string& sourceName);

// Reads and parses a settings file of at most kMaxConfigFileBytes. A relative
// crossPromotion.caFile is taken relative to the file's folder.
ConfigResult LoadGameConfig(const std::filesystem::path& file);

}  // namespace hf
