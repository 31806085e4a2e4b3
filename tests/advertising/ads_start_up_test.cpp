// Creation and start-up: the stored flags, the network's configuration, the
// first loads, deployment settings for what the scene leaves empty, and one
// manager per run.
#include "ads_fixture.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/text.h"

namespace hf::test {
namespace {

using AdsStartUpTest = AdsFixture;

TEST_F(AdsStartUpTest, FirstLaunchWritesNoAndLoadsBannersAndTheInterstitialAfterStartUp) {
  ASSERT_FALSE(store().HasKey("IsAdRemoved"));
  StartManager();
  EXPECT_EQ(store().GetString("IsAdRemoved"), "No");
  // The order is fixed: a banner for each of the two slots, then the three full-screen formats.
  std::vector<AdFormat> order;
  for (auto& r : network().Loads()) order.push_back(r.format);
  EXPECT_EQ(order, (std::vector<AdFormat>{AdFormat::Banner, AdFormat::Banner, AdFormat::Interstitial,
                                          AdFormat::Rewarded, AdFormat::RewardedInterstitial}));
  EXPECT_EQ(SlotState(0), BannerState::Hidden) << "loaded banners stay off screen until shown";
  EXPECT_EQ(SlotState(1), BannerState::Hidden);
  Frames(30);
  EXPECT_TRUE(Manager().interstitialAd_Admob);
  EXPECT_TRUE(Manager().rewardedAd_Admob);
  EXPECT_TRUE(Manager().rewardedInterstitialAd_Admob);
}

TEST_F(AdsStartUpTest, NothingLoadsBeforeTheNetworkHasStarted) {
  Scene(R"({"objects": [{"name": "AdsManager", "components": [{"type": "AdsManager"}]}]})");
  // Frame 1 starts the network, but its completion arrives in frame 2, which is when all five
  // loads go out.
  Frames(1);
  EXPECT_EQ(network().InitializeCount(), 1);
  EXPECT_TRUE(network().Loads().empty());
  Frames(1);
  EXPECT_EQ(network().Loads().size(), 5u);
}

TEST_F(AdsStartUpTest, AStoredFlagIsLeftAsItIs) {
  store().SetString("IsAdRemoved", "Yes");
  // Start-up writes the flag only when the key is missing.
  StartManager();
  EXPECT_EQ(store().GetString("IsAdRemoved"), "Yes");
}

TEST_F(AdsStartUpTest, ConfiguresTheNetworkOnTheMainThreadBeforeStartingIt) {
  StartManager();
  EXPECT_TRUE(network().RaisesEventsOnMainThread());
  EXPECT_FALSE(engine().log().AnyContains("without the main-thread events option"));
  EXPECT_EQ(network().ConfigurationText(), "rating=MA,sameAppKey=false,childDirected=false");
}

TEST_F(AdsStartUpTest, DeploymentSettingsFillWhatTheSceneLeavesEmpty) {
  config_.ads.interstitialId = "deploy-i";
  config_.ads.rewardedId = "deploy-r";
  config_.ads.rewardedInterstitialId = "deploy-ri";
  config_.ads.contentRating = "T";
  // One banner in place of the default two; its position and size are given as names and must
  // arrive as the matching enum values.
  config_.ads.banners = {{"deploy-b", "BottomLeft", "Large_320x100"}};
  Boot();
  auto& m = StartManager();
  EXPECT_EQ(m.InterstitialAdId_Admob, "deploy-i");
  EXPECT_EQ(m.RewardedAdId_Admob, "deploy-r");
  EXPECT_EQ(m.RewardedInterstitialAdId_Admob, "deploy-ri");
  ASSERT_EQ(m.bannerAd_Admob.size(), 1u);
  EXPECT_EQ(m.bannerAd_Admob[0]->BannerAdId_Admob, "deploy-b");
  EXPECT_EQ(m.bannerAd_Admob[0]->Banner_Position, Banner_Admob::BannerPositions::BottomLeft);
  EXPECT_EQ(m.bannerAd_Admob[0]->BannerSize, Banner_Admob::BannerSizes::Large_320x100);
  EXPECT_EQ(m.Macr, AdsManager::MaximumAdContentRatting::T);
  EXPECT_EQ(network().ConfigurationText(), "rating=T,sameAppKey=false,childDirected=false");
  // The requests are checked as well as the fields, so the ids must be filled in before the first
  // loads.
  EXPECT_EQ(LoadsOf(AdFormat::Interstitial).at(0).adUnitId, "deploy-i");
  EXPECT_EQ(LoadsOf(AdFormat::Banner).at(0).adUnitId, "deploy-b");
}

TEST_F(AdsStartUpTest, WhatTheSceneSetsWinsOverTheDeploymentSettings) {
  config_.ads.contentRating = "T";
  Boot();
  // Precedence goes field by field: the rating and interstitial id come from the scene, while the
  // rewarded id it omits still comes from the settings.
  auto& m = StartManager(R"({"Macr": "G", "InterstitialAdId_Admob": "scene-i"})");
  EXPECT_EQ(m.InterstitialAdId_Admob, "scene-i");
  EXPECT_EQ(m.RewardedAdId_Admob, "test-rewarded");
  EXPECT_EQ(network().ConfigurationText(), "rating=G,sameAppKey=false,childDirected=false");
}

// The rating is a plain int here so that a case can hold a number without naming an enumerator.
struct RatingCase {
  int macr;
  MaxAdContentRating expected;
};

class ContentRatingTest : public AdsFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(ContentRatingTest, MapsOntoTheNetworksRating) {
  auto& m = StartManager();
  // Changed after start-up, so only the mapping is tested and not what the network was given.
  m.Macr = static_cast<AdsManager::MaximumAdContentRatting>(GetParam().macr);
  EXPECT_EQ(m.GetMaxAdContentRating(), GetParam().expected);
}

// 0 to 3 map to the four ratings; 4 and 9 both fall to Unspecified.
INSTANTIATE_TEST_SUITE_P(Ratings, ContentRatingTest,
                         ::testing::Values(RatingCase{0, MaxAdContentRating::G}, RatingCase{1, MaxAdContentRating::PG},
                                           RatingCase{2, MaxAdContentRating::T}, RatingCase{3, MaxAdContentRating::MA},
                                           RatingCase{4, MaxAdContentRating::Unspecified},
                                           RatingCase{9, MaxAdContentRating::Unspecified}));

TEST_F(AdsStartUpTest, MadeOnDemandWhenNoSceneHoldsOne) {
  // Nothing has been created yet, so this call makes the manager, and the stored flag is written
  // before any frame runs.
  auto* made = AdsManager::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->gameObject().Name(), "AdsManager");
  EXPECT_TRUE(made->gameObject().SurvivesSceneLoads());
  EXPECT_EQ(AdsManager::Instance(), made);
  EXPECT_EQ(store().GetString("IsAdRemoved"), "No");
  EXPECT_FALSE(made->AdMayAppearPanel) << "no notice panel without scene data";
  made->ShowInterstitial();
  // One second covers it all: the loads go out in frame 2, the answer takes about half a second,
  // and the notice ends after the ad has arrived.
  Seconds(1);
  EXPECT_EQ(presenter().Showing(), AdFormat::Interstitial) << "it serves the deployment's ad units";
  presenter().Close();
  Frames(1);
  EXPECT_TRUE(made->IsMoveOn) << "a manager without a notice panel still releases its caller";
}

TEST_F(AdsStartUpTest, ADuplicateFromALaterSceneDestroysItselfAndTheFirstStays) {
  auto& first = StartManager();
  // The first manager outlives this, so the next scene's manager meets one already in place.
  world().DestroySceneObjects();
  Scene(R"({"objects": [{"name": "AdsManager", "components": [{"type": "AdsManager"}]},
                        {"name": "Other"}]})");
  Frames(3);
  EXPECT_EQ(AdsManager::Instance(), &first);
  EXPECT_EQ(world().FindComponents("AdsManager").size(), 1u);
  // Only the duplicate's own object goes; the rest of its scene stays.
  EXPECT_TRUE(world().FindByPath("Other"));
  EXPECT_EQ(network().InitializeCount(), 1) << "the network is started once per run";
}

TEST_F(AdsStartUpTest, ARestartStartsWithAFreshManager) {
  StartManager();
  Restart();
  // The old manager is gone, and looking through FindComponents does not create a new one as
  // Instance would.
  EXPECT_EQ(world().FindComponents("AdsManager").size(), 0u);
  auto& again = StartManager();
  EXPECT_EQ(&again, AdsManager::Instance());
  // The count starts over with the restart, so 1 is the fresh manager's own start.
  EXPECT_EQ(network().InitializeCount(), 1);
}

TEST_F(AdsStartUpTest, TheFirstScenesFragmentCarriesTheManagerAndItsNotice) {
  // Reads the fragment file from the asset directory instead of inline data. The test runs no
  // frames before its checks, so ids and banner slots must be filled in during creation.
  LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "ads_manager.json");
  auto& m = Manager();
  ASSERT_TRUE(m.AdMayAppearPanel);
  EXPECT_FALSE(m.AdMayAppearPanel->ActiveSelf());
  auto* text = m.AdMayAppearPanel->FindChild("Text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetComponent<Text>()->text, "Ad may appear");
  EXPECT_EQ(m.InterstitialAdId_Admob, "test-interstitial") << "ids come from the deployment settings";
  EXPECT_EQ(m.bannerAd_Admob.size(), 2u);
}

}  // namespace
}  // namespace hf::test
