/*
 * Turns settings text into a GameConfig. LoadGameConfig reads the file and hands its text to
 * ParseGameConfig, which parses the JSON and passes the root to a tree of section readers. Each
 * reader fills its part of a GameConfig that starts out with the defaults, so only keys present in
 * the text change anything. The readers report a bad setting by throwing ConfigError, which
 * ParseGameConfig turns into an error result, so a half-read configuration never reaches the
 * caller.
 */
#include "platform/config/game_config.h"

#include "platform/config/config_object.h"
#include "platform/config/setting_checks.h"
#include "platform/config/strict_json.h"
#include "platform/files/bounded_file.h"

#include <system_error>

namespace hf {
namespace {

using Json = nlohmann::json;

std::string CheckBannerPosition(const std::string& v) { return CheckOneOf(v, kBannerPositionNames); }
std::string CheckBannerSize(const std::string& v) { return CheckOneOf(v, kBannerSizeNames); }
std::string CheckContentRating(const std::string& v) { return CheckOneOf(v, kContentRatingNames); }

// Reads a nested section when the key is present; absent sections keep their defaults.
template <class Section>
void ReadSection(const ConfigObject& parent, std::string_view key, Section& out,
                 void (*reader)(const Json&, const std::string&, Section&)) {
  // The section's path goes down with it, so a bad value two levels deep is still named in full,
  // as in "ads.testNetwork.fillRate".
  if (const Json* node = parent.Find(key)) {
    reader(*node, parent.PathOf(key), out);
  }
}

void ReadLinks(const Json& node, const std::string& path, GameConfig::Links& links) {
  // This list must hold each key read below: the constructor fails on a key it doesn't find here,
  // so a new setting needs both an entry and a Read.
  const ConfigObject object(node, path, {"privacyPolicy", "developerPage", "storePagePrefix", "storePackageName"});
  object.Read("privacyPolicy", links.privacyPolicy, CheckLinkAddress);
  object.Read("developerPage", links.developerPage, CheckLinkAddress);
  object.Read("storePagePrefix", links.storePagePrefix, CheckLinkAddress);
  object.Read("storePackageName", links.storePackageName, CheckPackageName);
}

// A banner has no defaults to fall back on, so all three keys are required. The id gets no check,
// so an empty string passes.
BannerConfig ReadBanner(const Json& node, const std::string& path) {
  const ConfigObject object(node, path, {"id", "position", "size"});
  BannerConfig banner;
  object.ReadRequired("id", banner.id);
  object.ReadRequired("position", banner.position, CheckBannerPosition);
  object.ReadRequired("size", banner.size, CheckBannerSize);
  return banner;
}

void ReadBanners(const ConfigObject& ads, std::vector<BannerConfig>& banners) {
  const auto elements = ArrayElements(ads, "banners");
  // Without the key the default banners stay; an empty array gets past this and leaves no banners
  // at all.
  if (!elements) {
    return;
  }
  std::vector<BannerConfig> read;
  for (const Json* element : *elements) {
    // The size before the push is the element's index, so a second banner without an id is
    // reported at "ads.banners[1].id".
    read.push_back(ReadBanner(*element, JoinJsonIndex(ads.PathOf("banners"), read.size())));
  }
  // The list replaces the defaults as a whole; the two are not merged.
  banners = std::move(read);
}

void ReadTestNetwork(const Json& node, const std::string& path, GameConfig::Ads::TestNetwork& network) {
  const ConfigObject object(node, path, {"fillRate", "latencySeconds", "seed"});
  object.Read("fillRate", network.fillRate, CheckFraction);
  object.Read("latencySeconds", network.latencySeconds, CheckNonNegative);
  object.Read("seed", network.seed);
}

void ReadAds(const Json& node, const std::string& path, GameConfig::Ads& ads) {
  const ConfigObject object(
      node, path,
      {"interstitialId", "rewardedId", "rewardedInterstitialId", "banners", "contentRating", "testNetwork"});
  object.Read("interstitialId", ads.interstitialId);
  object.Read("rewardedId", ads.rewardedId);
  object.Read("rewardedInterstitialId", ads.rewardedInterstitialId);
  ReadBanners(object, ads.banners);
  object.Read("contentRating", ads.contentRating, CheckContentRating);
  ReadSection(object, "testNetwork", ads.testNetwork, ReadTestNetwork);
}

void ReadCrossPromotion(const Json& node, const std::string& path, GameConfig::CrossPromotion& cp) {
  const ConfigObject object(node, path, {"baseAddress", "caFile"});
  // The check sees only a value from the document, so the empty default stands when the key is
  // absent.
  object.Read("baseAddress", cp.baseAddress, CheckHttpsOrigin);
  object.Read("caFile", cp.caFile);
}

// Zero is refused too: for the HTTP client it would mean "wait for ever".
void ReadHttp(const Json& node, const std::string& path, GameConfig::Http& http) {
  const ConfigObject object(node, path, {"connectTimeoutSeconds", "totalTimeoutSeconds"});
  object.Read("connectTimeoutSeconds", http.connectTimeoutSeconds, CheckPositive);
  object.Read("totalTimeoutSeconds", http.totalTimeoutSeconds, CheckPositive);
}

void ReadRandom(const Json& node, const std::string& path, GameConfig::Random& random) {
  const ConfigObject object(node, path, {"seed"});
  object.Read("seed", random.seed);
}

GameConfig ReadGameConfig(const Json& root) {
  // The root's path is empty, so top-level keys appear in messages under their bare names.
  const ConfigObject object(root, "", {"packageIdentifier", "links", "ads", "crossPromotion", "http", "random"});
  GameConfig config;
  object.Read("packageIdentifier", config.packageIdentifier, CheckPackageName);
  ReadSection(object, "links", config.links, ReadLinks);
  ReadSection(object, "ads", config.ads, ReadAds);
  ReadSection(object, "crossPromotion", config.crossPromotion, ReadCrossPromotion);
  ReadSection(object, "http", config.http, ReadHttp);
  ReadSection(object, "random", config.random, ReadRandom);
  return config;
}

ConfigResult Failure(const std::string& sourceName, const std::string& problem) {
  // The source name goes in front of the path and problem, as in "game.json: ads.banners[1].id:
  // missing".
  return {std::nullopt, sourceName + ": " + problem};
}

// With "conf/game.json", a caFile of "../certs/ca.pem" becomes "certs/ca.pem". The ".." is folded
// by text alone, without following symbolic links. An empty caFile must stay empty, since joining
// it would yield the folder.
void ResolveCaFile(GameConfig& config, const std::filesystem::path& configFile) {
  std::string& caFile = config.crossPromotion.caFile;
  if (!caFile.empty() && std::filesystem::path(caFile).is_relative()) {
    caFile = (configFile.parent_path() / caFile).lexically_normal().string();
  }
}

}  // namespace

// A relative caFile stays as written here, because the text alone has no folder to resolve it
// against.
ConfigResult ParseGameConfig(const std::string& text, const std::string& sourceName) {
  StrictJsonResult json = ParseStrictJson(text);
  if (!json.value) {
    return Failure(sourceName, json.error);
  }
  try {
    return {ReadGameConfig(*json.value), ""};
  } catch (const ConfigError& e) {
    return Failure(sourceName, e.what());
  }
}

ConfigResult LoadGameConfig(const std::filesystem::path& file) {
  const std::string sourceName = file.string();
  // With an error code, exists returns false instead of throwing, so a failed lookup is also
  // reported as a missing file.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    return Failure(sourceName, "no such file");
  }
  BoundedRead read = ReadBoundedFile(file, static_cast<size_t>(kMaxConfigFileBytes));
  if (!read.bytes) {
    return Failure(sourceName, read.problem);
  }
  ConfigResult result = ParseGameConfig(*read.bytes, sourceName);
  if (result.config) {
    ResolveCaFile(*result.config, file);
  }
  return result;
}

}  // namespace hf
