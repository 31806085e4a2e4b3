/*
 * Prints a GameConfig as one line of key=value pairs when a gtest comparison fails. gtest finds
 * PrintTo through the argument's namespace, so it has to stay in hf, and inline allows several
 * test sources to include it. A field added to the config does not show up until it is written
 * here as well.
 */
#pragma once

#include "platform/config/game_config.h"

#include <ostream>

namespace hf {

// Readable failure output instead of gtest's byte dump.
inline void PrintTo(const GameConfig& c, std::ostream* os) {
  *os << "{package=" << c.packageIdentifier << " privacy=" << c.links.privacyPolicy
      << " developer=" << c.links.developerPage << " storePrefix=" << c.links.storePagePrefix
      << " storePackage=" << c.links.storePackageName << " interstitial=" << c.ads.interstitialId
      << " rewarded=" << c.ads.rewardedId << " rewardedInterstitial=" << c.ads.rewardedInterstitialId << " banners=[";
  // Banners print as (id,position,size) with nothing between them; an empty list leaves just the
  // brackets.
  for (const BannerConfig& b : c.ads.banners) {
    *os << "(" << b.id << "," << b.position << "," << b.size << ")";
  }
  *os << "] rating=" << c.ads.contentRating << " fill=" << c.ads.testNetwork.fillRate
      << " latency=" << c.ads.testNetwork.latencySeconds << " adSeed=" << c.ads.testNetwork.seed
      << " cp=" << c.crossPromotion.baseAddress << " ca=" << c.crossPromotion.caFile
      << " connect=" << c.http.connectTimeoutSeconds << " total=" << c.http.totalTimeoutSeconds
      << " seed=" << c.random.seed << "}";
}

}  // namespace hf
