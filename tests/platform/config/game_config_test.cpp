/*
 * Checks that ParseGameConfig turns JSON text into either a full config or an error naming the
 * place, never both. Accepted texts are compared as whole configs against the defaults plus the
 * expected change, so an unrelated field that moved also fails. Rejected texts are grouped in
 * tables by kind of mistake and share a single test. The file name passed in is used only as the
 * prefix of the error message.
 */
#include "platform/config/game_config.h"

#include "platform/config/game_config_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace hf {

namespace {

TEST(GameConfigDefaults, EmptyObjectGivesBuiltInDefaults) {
  const ConfigResult result = ParseGameConfig("{}", "cfg.json");
  ASSERT_TRUE(result.config) << result.error;
  EXPECT_EQ(*result.config, GameConfig{});
  // The comparison above would still pass if a default were changed by accident, so a few of them
  // are also pinned as literals.
  EXPECT_EQ(result.config->packageIdentifier, "com.huefire.paintball");
  EXPECT_EQ(result.config->ads.banners.size(), 2u);
  EXPECT_EQ(result.config->ads.contentRating, "MA");
  EXPECT_EQ(result.config->random.seed, 12345u);
}

// The name becomes part of the gtest name and must be unique within the table. PrintTo shows the
// JSON text on failure instead of raw bytes.
struct AcceptedCase {
  const char* name;
  const char* text;
  std::function<void(GameConfig&)> expectedChange;  // applied to the defaults
  friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.text; }
};

class GameConfigAccepted : public testing::TestWithParam<AcceptedCase> {};

// Starts from the built-in defaults and applies the case's change by hand, then compares complete
// configs. Keys that are absent, and sections given as {}, must therefore leave their defaults
// alone.
TEST_P(GameConfigAccepted, ChangesOnlyTheKeysGiven) {
  GameConfig expected;
  GetParam().expectedChange(expected);
  const ConfigResult result = ParseGameConfig(GetParam().text, "cfg.json");
  ASSERT_TRUE(result.config) << result.error;
  EXPECT_TRUE(result.error.empty());
  EXPECT_EQ(*result.config, expected);
}

const AcceptedCase kAccepted[] = {
    {"TopLevelString", R"({"packageIdentifier": "org.example.other_game2"})",
     [](GameConfig& c) { c.packageIdentifier = "org.example.other_game2"; }},
    {"DeepNumberOnly", R"({"ads": {"testNetwork": {"fillRate": 0.25}}})",
     [](GameConfig& c) { c.ads.testNetwork.fillRate = 0.25; }},
    {"EmptySectionsKeepDefaults", R"({"links": {}, "ads": {"testNetwork": {}}, "http": {}, "random": {}})",
     [](GameConfig&) {}},
    {"SeveralSections",
     R"({"ads": {"interstitialId": "ca-app-pub-1/2", "contentRating": "PG"},
         "crossPromotion": {"baseAddress": "https://promo.example.org:8443", "caFile": "/etc/cp.pem"},
         "random": {"seed": 7}})",
     [](GameConfig& c) {
       c.ads.interstitialId = "ca-app-pub-1/2";
       c.ads.contentRating = "PG";
       c.crossPromotion.baseAddress = "https://promo.example.org:8443";
       c.crossPromotion.caFile = "/etc/cp.pem";
       c.random.seed = 7;
     }},
    {"BannersReplaceTheWholeList",
     R"({"ads": {"banners": [{"id": "b1", "position": "ScreenCentre", "size": "Adaptive_AutoWidthHeight"}]}})",
     [](GameConfig& c) {
       // The two default banners become this single one; the list is replaced, not merged or
       // appended to.
       c.ads.banners = {{"b1", "ScreenCentre", "Adaptive_AutoWidthHeight"}};
     }},
    {"NoBanners", R"({"ads": {"banners": []}})", [](GameConfig& c) { c.ads.banners.clear(); }},
    {"FractionEnds", R"({"ads": {"testNetwork": {"fillRate": 0, "latencySeconds": 0}}})",
     [](GameConfig& c) {
       // Zero is a legal fill rate and a legal latency. The timeouts differ: zero is refused
       // there.
       c.ads.testNetwork.fillRate = 0;
       c.ads.testNetwork.latencySeconds = 0;
     }},
    {"WholeNumberForReal", R"({"http": {"connectTimeoutSeconds": 3, "totalTimeoutSeconds": 0.5}})",
     [](GameConfig& c) {
       // JSON 3 without a decimal point must be accepted where the field is a real number.
       c.http.connectTimeoutSeconds = 3;
       c.http.totalTimeoutSeconds = 0.5;
     }},
    {"LargestSeed", R"({"random": {"seed": 18446744073709551615}, "ads": {"testNetwork": {"seed": 0}}})",
     [](GameConfig& c) {
       // 18446744073709551615 is the largest 64-bit value and must arrive exactly; reading it
       // through a double would round it. One more is refused in the wrong type table.
       c.random.seed = UINT64_MAX;
       c.ads.testNetwork.seed = 0;
     }},
    {"LinksMayBeEmptyOrMarket", R"({"links": {"privacyPolicy": "", "developerPage": "market://search?q=pub:Huefire"}})",
     [](GameConfig& c) {
       c.links.privacyPolicy = "";
       c.links.developerPage = "market://search?q=pub:Huefire";
     }},
    {"ByteOrderMark", "\xEF\xBB\xBF{\"random\": {\"seed\": 3}}", [](GameConfig& c) { c.random.seed = 3; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameConfigAccepted, testing::ValuesIn(kAccepted),
                         [](const auto& p) { return std::string(p.param.name); });

struct RejectedCase {
  const char* name;
  const char* text;
  const char* where;    // dotted path or position the message must start with
  const char* problem;  // words the message must contain
  friend void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.text; }
};

class GameConfigRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(GameConfigRejected, NamesTheKeyAndGivesNoConfig) {
  const ConfigResult result = ParseGameConfig(GetParam().text, "cfg.json");
  EXPECT_FALSE(result.config);
  // The closing ": " makes the match exact: an error reported at ads.banners[0].id does not pass
  // for one expected at ads.banners[0].
  const std::string prefix = std::string("cfg.json: ") + GetParam().where + ": ";
  EXPECT_EQ(result.error.substr(0, prefix.size()), prefix) << result.error;
  EXPECT_NE(result.error.find(GetParam().problem), std::string::npos) << result.error;
}

// A key counts as unknown when it stands in the wrong section, such as fillRate directly under
// ads, or differs in case. The last case checks that the message lists the keys that would have
// been valid there.
const RejectedCase kUnknownKeys[] = {
    {"TopLevel", R"({"colour": "red"})", "colour", "unknown key"},
    {"InSection", R"({"ads": {"fillRate": 0.5}})", "ads.fillRate", "unknown key"},
    {"ThreeDeep", R"({"ads": {"testNetwork": {"fill": 0.5}}})", "ads.testNetwork.fill", "unknown key"},
    {"InBannerEntry", R"({"ads": {"banners": [{"id": "a", "position": "TopLeft", "size": "Large_320x100"},
                                             {"id": "b", "position": "TopLeft", "size": "Large_320x100", "x": 1}]}})",
     "ads.banners[1].x", "unknown key"},
    {"CaseMatters", R"({"Random": {"seed": 1}})", "Random", "unknown key"},
    {"ListsTheKnownKeys", R"({"http": {"timeout": 1}})", "http.timeout", "connectTimeoutSeconds, totalTimeoutSeconds"},
};
// The four tables run through the same test, so each needs its own prefix; gtest requires it to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(UnknownKey, GameConfigRejected, testing::ValuesIn(kUnknownKeys),
                         [](const auto& p) { return std::string(p.param.name); });

// Values are not converted between types: "1" is no number and true is no 1. A seed of -1, 1.5 or
// 2 to the power of 64 gets the same "whole number" message, as none fits an unsigned 64-bit
// integer.
const RejectedCase kWrongTypes[] = {
    {"RootArray", "[]", "top level", "expected an object"},
    {"NumberForString", R"({"packageIdentifier": 5})", "packageIdentifier", "expected a string"},
    {"StringForSection", R"({"links": "https://x.example"})", "links", "expected an object"},
    {"StringForNumber", R"({"ads": {"testNetwork": {"fillRate": "1"}}})", "ads.testNetwork.fillRate",
     "expected a number"},
    {"BoolForNumber", R"({"http": {"totalTimeoutSeconds": true}})", "http.totalTimeoutSeconds", "expected a number"},
    {"NullForString", R"({"ads": {"rewardedId": null}})", "ads.rewardedId", "expected a string"},
    {"ObjectForArray", R"({"ads": {"banners": {}}})", "ads.banners", "expected an array"},
    {"StringInArray", R"({"ads": {"banners": ["top"]}})", "ads.banners[0]", "expected an object"},
    {"NegativeSeed", R"({"random": {"seed": -1}})", "random.seed", "whole number"},
    {"FractionalSeed", R"({"ads": {"testNetwork": {"seed": 1.5}}})", "ads.testNetwork.seed", "whole number"},
    {"SeedTooLarge", R"({"random": {"seed": 18446744073709551616}})", "random.seed", "whole number"},
};
INSTANTIATE_TEST_SUITE_P(WrongType, GameConfigRejected, testing::ValuesIn(kWrongTypes),
                         [](const auto& p) { return std::string(p.param.name); });

// Right type, value not allowed. Leaving a key out normally keeps its default, but a banner entry
// has none to fall back on, so one without a size is refused. ScriptLink uses a ~ delimiter
// because its text contains a parenthesis followed by a quote, which would end a plain raw string
// early.
const RejectedCase kOutOfRange[] = {
    {"FillRateAboveOne", R"({"ads": {"testNetwork": {"fillRate": 1.5}}})", "ads.testNetwork.fillRate", "0 to 1"},
    {"FillRateBelowZero", R"({"ads": {"testNetwork": {"fillRate": -0.01}}})", "ads.testNetwork.fillRate", "0 to 1"},
    {"NegativeLatency", R"({"ads": {"testNetwork": {"latencySeconds": -1}}})", "ads.testNetwork.latencySeconds",
     "0 or more"},
    {"NegativeConnectTimeout", R"({"http": {"connectTimeoutSeconds": -2}})", "http.connectTimeoutSeconds",
     "greater than 0"},
    {"ZeroTotalTimeout", R"({"http": {"totalTimeoutSeconds": 0}})", "http.totalTimeoutSeconds", "greater than 0"},
    {"UnknownRating", R"({"ads": {"contentRating": "R"}})", "ads.contentRating", "G, PG, T, MA, Unspecified"},
    {"RatingCaseMatters", R"({"ads": {"contentRating": "ma"}})", "ads.contentRating", "expected one of"},
    {"UnknownPosition", R"({"ads": {"banners": [{"id": "a", "position": "Top", "size": "Standard_320x50"}]}})",
     "ads.banners[0].position", "TopCentre"},
    {"UnknownSize", R"({"ads": {"banners": [{"id": "a", "position": "TopLeft", "size": "Huge"}]}})",
     "ads.banners[0].size", "Standard_320x50"},
    {"BannerWithoutSize", R"({"ads": {"banners": [{"id": "a", "position": "TopLeft"}]}})", "ads.banners[0].size",
     "missing"},
    {"PlainHttpPromotion", R"({"crossPromotion": {"baseAddress": "http://cp.example.com"}})",
     "crossPromotion.baseAddress", "https origin"},
    {"PromotionWithPath", R"({"crossPromotion": {"baseAddress": "https://cp.example.com/cp"}})",
     "crossPromotion.baseAddress", "https origin"},
    {"ScriptLink", R"~({"links": {"privacyPolicy": "javascript:alert(1)"}})~", "links.privacyPolicy", "address"},
    {"FileLink", R"({"links": {"developerPage": "file:///etc/passwd"}})", "links.developerPage", "address"},
    {"QueryInStorePackage", R"({"links": {"storePackageName": "com.example.game&referrer=x"}})",
     "links.storePackageName", "application identifier"},
    {"OneWordPackage", R"({"packageIdentifier": "paintball"})", "packageIdentifier", "application identifier"},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, GameConfigRejected, testing::ValuesIn(kOutOfRange),
                         [](const auto& p) { return std::string(p.param.name); });

// Syntax errors are located by line and column, both counted from 1, while duplicate keys are
// reported by path. In BareWord the column is where the word starts; for the unclosed string and
// the overflowing number it is the last character read, so 1e999 starting at column 44 is reported
// at 48.
const RejectedCase kMalformed[] = {
    {"Empty", "", "line 1, column 1", "unexpected end of input"},
    {"TrailingComma", "{\n  \"ads\": {\n    \"rewardedId\": \"x\",\n  }\n}", "line 4, column 3", "unexpected '}'"},
    {"BareWord", "{\n  \"random\": {\"seed\": seven}\n}", "line 2, column 22", "invalid literal"},
    {"UnclosedString", "{\"packageIdentifier\": \"com.x.y}", "line 1, column 31", "missing closing quote"},
    {"TextAfterDocument", "{}\n{}", "line 2, column 1", "expected end of input"},
    {"Comment", "{\n// hi\n}", "line 2, column 1", "invalid literal"},
    {"DuplicateKey", R"({"ads": {"rewardedId": "a", "rewardedId": "b"}})", "ads.rewardedId", "duplicate key"},
    {"DuplicateInArrayEntry", R"({"ads": {"banners": [{"id": "a", "id": "b"}]}})", "ads.banners[0].id",
     "duplicate key"},
    {"NumberOverflow", "{\"ads\": {\"testNetwork\": {\"latencySeconds\": 1e999}}}", "line 1, column 48",
     "number overflow"},
};
INSTANTIATE_TEST_SUITE_P(Malformed, GameConfigRejected, testing::ValuesIn(kMalformed),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GameConfigMalformed, DeepNestingIsRefusedCheaply) {
  // Half a million open brackets could exhaust the stack of a parser that recurses once per level.
  // The limit of 64 levels has to stop it long before that.
  const std::string deep = "{\"ads\": " + std::string(500000, '[') + std::string(500000, ']') + "}";
  const ConfigResult result = ParseGameConfig(deep, "cfg.json");
  EXPECT_FALSE(result.config);
  // Only the first 22 characters are compared, up to the third [0], because the path goes on much
  // deeper. The nesting error must win over the plain type error that an array under ads would
  // otherwise give.
  EXPECT_EQ(result.error.substr(0, 22), "cfg.json: ads[0][0][0]") << result.error;
  EXPECT_NE(result.error.find("nested deeper than 64 levels"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace hf
