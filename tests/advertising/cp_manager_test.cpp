// CPManager against the local server: made on demand, downloads the live list
// once, filters every section and prepares an interstitial picture.
#include "advertising/cp_fixture.h"

namespace hf::test {
namespace {

// Runs the manager's whole path: a test serves a list, Instance creates the manager, and Settle
// lets it download the list, sort the entries into sections and fetch a picture for one chosen
// interstitial. The list has to be served before StartManager, since the download happens once per
// run. Counting started web requests tells whether a step went to the network: one for the list,
// plus one for each picture asked for. Later tests call LoadInterstitialAd directly to examine how
// an entry is chosen.
class CpManagerTest : public CpFixture {
 protected:
  // Three sections of complete entries, each picture of a size of its own.
  std::string FullList() {
    // The sizes differ so that a picture taken from the wrong section is noticed by its width and
    // height alone.
    std::string icon = ServePicture("icon", 4, 4), rect = ServePicture("rect", 8, 2),
                inter = ServePicture("inter", 16, 9);
    // clang-format off
    return "<?xml version=\"1.0\"?>\n<cpads>\n  <!-- made by hand -->\n"
           "  <bannericonads>" + AdXml("com.other.icon", "https://store.example/icon", icon) + "</bannericonads>\n"
           "  <bannerrectads>" + AdXml("com.other.rect", "https://store.example/rect", rect) + "</bannerrectads>\n"
           "  <interstitialads>" + AdXml("com.other.inter", "market://details?id=com.other.inter", inter) +
           "</interstitialads>\n</cpads>\n";
    // clang-format on
  }
  CPManager& StartManager() {
    CPManager* manager = CPManager::Instance();
    Settle();
    return *manager;
  }
};

TEST_F(CpManagerTest, InstanceMakesOneNamedObjectThatSurvivesSceneLoadsAndUsesTheLiveList) {
  CPManager* manager = CPManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(CPManager::Instance(), manager);
  SceneObject* object = world().FindByPath("CPManager");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<CPManager>(), manager);
  EXPECT_TRUE(object->SurvivesSceneLoads());
  EXPECT_EQ(manager->CpAdsXmlFileLink, Base() + "/cp/xmls/googlecpads.xml");
}

TEST_F(CpManagerTest, AManagerStartsOnTheTestingListUntilItBecomesTheInstance) {
  // Constructed directly, without going through Instance, so it still holds the address a new
  // manager begins with. Instance is what switches it to the live list.
  CPManager unclaimed;
  EXPECT_EQ(unclaimed.CpAdsXmlFileLink, Base() + "/cp/xmls/cpadstesting.xml");
}

TEST_F(CpManagerTest, ALaterManagerDestroysItsObjectAndTheFirstKeepsItsLists) {
  ServeList(FullList());
  CPManager& first = StartManager();
  ASSERT_TRUE(first.IsInterstitialAdReadyToDisplay);
  // Counted after the first manager has finished loading, so an unchanged count below means the
  // extra one started no download before it was destroyed.
  size_t requests = Web().StartedCount();

  auto made = Scene(R"({"objects": [{"name": "Extra", "components": [{"type": "CPManager"}]}]})");
  // The object is created and then destroyed within the same Scene call, so the returned entry is
  // checked for destruction rather than for absence.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0]->IsDestroyed());
  Settle();
  EXPECT_EQ(CPManager::Instance(), &first);
  EXPECT_EQ(Web().StartedCount(), requests);
  EXPECT_EQ(first.InterstitialAdsList.size(), 1u);
}

TEST_F(CpManagerTest, DownloadsFiltersAndPreparesTheInterstitial) {
  ServeList(FullList());
  CPManager& manager = StartManager();

  EXPECT_TRUE(manager.BannerIconAdNodeStatus());
  EXPECT_TRUE(manager.BannerRectAdNodeStatus());
  EXPECT_TRUE(manager.IsInterstitialAdsNodeReady);
  ASSERT_EQ(manager.GetBannerIconAdsList().size(), 1u);
  EXPECT_EQ(AdText(manager.GetBannerIconAdsList()[0], kAdIdentifier), "com.other.icon");
  EXPECT_EQ(AdText(manager.GetBannerRectAdsList()[0], kAdStoreLink), "https://store.example/rect");
  EXPECT_TRUE(manager.IsInterstitialAdReady());
  EXPECT_EQ(manager.GetInterstitialAdStoreLink(), "market://details?id=com.other.inter");
  auto picture = manager.GetInterstitialAdImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 16);
  EXPECT_EQ(picture->height, 9);
  // Four bytes per pixel: 16 times 9 times 4 is 576.
  EXPECT_EQ(picture->rgba.size(), 16u * 9u * 4u);
  EXPECT_EQ(Web().StartedCount(), 2u);  // the list and one picture
}

TEST_F(CpManagerTest, TheListIsDownloadedOncePerRun) {
  ServeList(FullList());
  StartManager();
  // The manager's object survives this, as it would a scene change. The count stays at 2, the list
  // and one picture, so neither is fetched again.
  world().DestroySceneObjects();
  Settle();
  EXPECT_EQ(Web().StartedCount(), 2u);
}

class CpNoServerTest : public CpFixture {
  // Only the configured address is cleared. The test still serves a list, so a count of zero
  // requests comes from the configuration and not from a lack of content.
  void AdjustConfig() override { config_.crossPromotion.baseAddress.clear(); }
};

TEST_F(CpNoServerTest, WithNoServerConfiguredNothingIsAskedFor) {
  ServeList("<cpads><interstitialads><ad><identifier>x</identifier></ad></interstitialads></cpads>");
  CPManager* manager = CPManager::Instance();
  Settle();
  EXPECT_EQ(Web().StartedCount(), 0u);
  EXPECT_FALSE(manager->IsInterstitialAdsNodeReady);
}

TEST_F(CpManagerTest, AnInterstitialSectionOfOnlyTheGameItselfIsNotAccepted) {
  // Filtering is by the game's own identifier: the icon section keeps the entry whose identifier
  // is empty and drops the game's own, leaving one of two. The interstitial section has nothing
  // left after the same filter, so it is not accepted and no entry is chosen from it.
  ServeList("<cpads><bannericonads>" + AdXml("", "https://store.example/empty-id", ServePicture("icon", 2, 2)) +
            AdXml(kOwnIdentifier, "https://store.example/us", Url("/picture.png")) +
            "</bannericonads><interstitialads>" +
            AdXml(kOwnIdentifier, "https://store.example/us", Url("/picture.png")) + "</interstitialads></cpads>");
  CPManager& manager = StartManager();

  EXPECT_FALSE(manager.IsInterstitialAdsNodeReady);
  EXPECT_FALSE(manager.IsInterstitialAdReadyToDisplay);
  EXPECT_EQ(Web().StartedCount(), 1u);  // no picture for an interstitial that is never offered
  ASSERT_TRUE(manager.IsBannerIconAdsNodeReady);
  ASSERT_EQ(manager.BannerIconAdsList.size(), 1u);
  EXPECT_EQ(AdText(manager.BannerIconAdsList[0], kAdStoreLink), "https://store.example/empty-id");
}

TEST_F(CpManagerTest, MissingSectionsStayOffAndTheOthersWork) {
  // The icon section is present but empty and the rect section is absent; both end up not ready.
  // The interstitial section comes first here, so sections are recognized by name and not by
  // position.
  ServeList("<cpads><interstitialads>" + AdXml("com.a", "https://s.example/a", Url("/picture.png")) +
            "</interstitialads><bannericonads></bannericonads></cpads>");
  CPManager& manager = StartManager();
  EXPECT_FALSE(manager.IsBannerIconAdsNodeReady);
  EXPECT_FALSE(manager.IsBannerRectAdsNodeReady);
  EXPECT_TRUE(manager.IsInterstitialAdReadyToDisplay);
}

TEST_F(CpManagerTest, OnlyTheFirstSectionOfAKindCounts) {
  // The second section is ignored rather than merged: the list holds one entry, not two, and the
  // chosen link is the first section's.
  ServeList("<cpads><interstitialads>" + AdXml("com.first", "https://s.example/first", Url("/picture.png")) +
            "</interstitialads><interstitialads>" +
            AdXml("com.second", "https://s.example/second", Url("/picture.png")) + "</interstitialads></cpads>");
  CPManager& manager = StartManager();
  ASSERT_EQ(manager.InterstitialAdsList.size(), 1u);
  EXPECT_EQ(manager.InterstitialAdStoreLink, "https://s.example/first");
}

TEST_F(CpManagerTest, ARootWithoutChildrenAcceptsNothing) {
  ServeList("<cpads/>");
  CPManager& manager = StartManager();
  EXPECT_FALSE(manager.IsBannerIconAdsNodeReady || manager.IsBannerRectAdsNodeReady ||
               manager.IsInterstitialAdsNodeReady);
  EXPECT_EQ(Web().StartedCount(), 1u);
}

TEST_F(CpManagerTest, TheInterstitialIsChosenWithTheEnginesSeededSource) {
  std::string list = "<cpads><interstitialads>";
  for (int i = 0; i < 4; ++i)
    list += AdXml("com.g" + std::to_string(i), "https://s.example/" + std::to_string(i), Url("/picture.png"));
  ServeList(list + "</interstitialads></cpads>");
  CPManager& manager = StartManager();
  ASSERT_EQ(manager.InterstitialAdsList.size(), 4u);

  // Seeded after start-up because loading the list has already made a choice. From here both
  // sources begin at the same state.
  engine().random().Seed(77);
  RandomSource expected(77);
  for (int pick = 0; pick < 12; ++pick) {
    // Each call must draw exactly one index over the four entries; an extra or missing draw would
    // shift every later pick away from the expected sequence. The link is set during the call, so
    // no Settle is needed before reading it.
    manager.LoadInterstitialAd();
    EXPECT_EQ(manager.InterstitialAdStoreLink, "https://s.example/" + std::to_string(expected.Index(4)));
  }
}

TEST_F(CpManagerTest, ASectionWithOneEntryGivesThatEntryEveryTime) {
  ServeList("<cpads><interstitialads>" + AdXml("com.only", "https://s.example/only", Url("/picture.png")) +
            "</interstitialads></cpads>");
  CPManager& manager = StartManager();
  for (int pick = 0; pick < 5; ++pick) {
    manager.LoadInterstitialAd();
    // Loading again clears the ready flag at once, even for the same entry, and it stays off until
    // the new picture has arrived.
    EXPECT_FALSE(manager.IsInterstitialAdReadyToDisplay);
    Settle();
    EXPECT_TRUE(manager.IsInterstitialAdReadyToDisplay);
    EXPECT_EQ(manager.InterstitialAdStoreLink, "https://s.example/only");
  }
}

// A new choice while a picture is still on its way must not end up showing the
// old picture with the new store address.
TEST_F(CpManagerTest, ANewChoiceReplacesAPictureStillOnItsWay) {
  // The second address does not yield a picture. That makes a late result visible: if the ad
  // becomes ready, the picture can only be the first entry's.
  ServeList("<cpads><interstitialads>" + AdXml("com.good", "https://s.example/good", Url("/picture.png")) +
            AdXml("com.bad", "https://s.example/bad", Url("/not-a-picture")) + "</interstitialads></cpads>");
  CPManager& manager = StartManager();
  std::vector<XmlNode> both = manager.InterstitialAdsList;
  ASSERT_EQ(both.size(), 2u);

  // A list cut down to one entry takes chance out of the choice, so the good entry is picked first
  // and the bad one second. No Settle runs between the two calls, which leaves the first download
  // unfinished when the second begins.
  manager.InterstitialAdsList = {both[0]};
  manager.LoadInterstitialAd();
  manager.InterstitialAdsList = {both[1]};
  manager.LoadInterstitialAd();
  Settle();

  EXPECT_EQ(manager.InterstitialAdStoreLink, "https://s.example/bad");
  EXPECT_FALSE(manager.IsInterstitialAdReadyToDisplay);
}

TEST_F(CpManagerTest, ChoosingFromAnEmptyListDoesNothing) {
  ServeList("<cpads/>");
  CPManager& manager = StartManager();
  // The call must return before drawing an index, as there is no entry to take. The link stays
  // empty and the ad stays not ready.
  manager.LoadInterstitialAd();
  Settle();
  EXPECT_FALSE(manager.IsInterstitialAdReadyToDisplay);
  EXPECT_EQ(manager.InterstitialAdStoreLink, "");
}

}  // namespace
}  // namespace hf::test
