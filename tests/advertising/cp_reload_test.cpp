// LoadCpAdsXmlCo run again (a scene binding or the driver's `call` can): a new
// list replaces every list and flag at once; one that fails to parse leaves
// the old state whole. Under ASan a stale handle into the old document fails.
#include "advertising/cp_fixture.h"

namespace hf::test {
namespace {

// Loads one list, then serves another and runs the manager's load routine again by name, comparing
// the lists, flags and prepared picture before and after. FirstList fills all three sections while
// SecondList has only interstitials, so leftovers in the icon and rect lists show up as old state.
// Each new list must be served before Reload, which waits until the download and any picture are
// done.
class CpReloadTest : public CpFixture {
 protected:
  std::string FirstList() {
    return "<cpads><bannericonads>" + AdXml("com.old.icon", "https://s.example/old-icon", ServePicture("icon", 4, 4)) +
           "</bannericonads><bannerrectads>" +
           AdXml("com.old.rect", "https://s.example/old-rect", ServePicture("rect", 8, 2)) +
           "</bannerrectads><interstitialads>" +
           AdXml("com.old.inter", "https://s.example/old-inter", ServePicture("old", 16, 9)) +
           "</interstitialads></cpads>";
  }
  // Only an interstitial section, with other entries.
  std::string SecondList() {
    // Both entries use a picture of the same size, 6 by 3, because either may be chosen at random.
    // A width of 6 therefore proves the picture is new, while the old interstitial's was 16.
    return "<cpads><interstitialads>" + AdXml("com.new.a", "https://s.example/new-a", ServePicture("new", 6, 3)) +
           AdXml("com.new.b", "https://s.example/new-b", ServePicture("new", 6, 3)) + "</interstitialads></cpads>";
  }
  void Reload(CPManager& manager) {
    manager.StartRoutine("LoadCpAdsXmlCo");
    Settle();
  }
  // Reads the text out of each entry, so a result can be kept and compared after the manager's
  // list has been replaced.
  static std::vector<std::string> StoreLinks(const std::vector<XmlNode>& list) {
    std::vector<std::string> links;
    for (const XmlNode& ad : list) links.push_back(AdText(ad, kAdStoreLink));
    return links;
  }
};

TEST_F(CpReloadTest, ANewListReplacesEveryListAndFlagAndAMalformedOneChangesNothing) {
  ServeList(FirstList());
  CPManager* manager = CPManager::Instance();
  Settle();
  ASSERT_TRUE(manager->IsBannerIconAdsNodeReady && manager->IsBannerRectAdsNodeReady &&
              manager->IsInterstitialAdReadyToDisplay);

  ServeList(SecondList());
  Reload(*manager);
  // The second list has no icon or rect section, so a reload has to clear what it does not find as
  // well as fill what it does.
  EXPECT_FALSE(manager->IsBannerIconAdsNodeReady);
  EXPECT_FALSE(manager->IsBannerRectAdsNodeReady);
  EXPECT_TRUE(manager->GetBannerIconAdsList().empty());
  EXPECT_TRUE(manager->GetBannerRectAdsList().empty());
  ASSERT_TRUE(manager->IsInterstitialAdsNodeReady);
  std::vector<std::string> expected{"https://s.example/new-a", "https://s.example/new-b"};
  EXPECT_EQ(StoreLinks(manager->InterstitialAdsList), expected);
  EXPECT_TRUE(manager->IsInterstitialAdReady());
  // Only the shared part of the link is checked, since new-a and new-b are equally valid choices.
  EXPECT_NE(manager->GetInterstitialAdStoreLink().find("/new-"), std::string::npos);
  ASSERT_NE(manager->GetInterstitialAdImage(), nullptr);
  EXPECT_EQ(manager->GetInterstitialAdImage()->width, 6) << "the picture is the new entry's";

  // Recorded rather than written out, because which of the two entries was chosen is random. The
  // failed reload must keep this very choice.
  std::string linkBefore = manager->GetInterstitialAdStoreLink();
  // The text breaks off with its elements still open, so parsing fails after a successful
  // download.
  ServeList("<cpads><interstitialads><ad><identifier>broken");
  Reload(*manager);
  EXPECT_EQ(StoreLinks(manager->InterstitialAdsList), expected);
  EXPECT_TRUE(manager->IsInterstitialAdsNodeReady);
  EXPECT_TRUE(manager->IsInterstitialAdReady());
  EXPECT_EQ(manager->GetInterstitialAdStoreLink(), linkBefore);
  EXPECT_FALSE(manager->IsBannerIconAdsNodeReady);

  // A list that parses but says nothing leaves the state alone as well.
  ServeList("<cpads/>");
  Reload(*manager);
  EXPECT_EQ(StoreLinks(manager->InterstitialAdsList), expected);
}

TEST_F(CpReloadTest, TheDriversReadOfTheListsSeesOnlyTheNewEntries) {
  ServeList(FirstList());
  CPManager* manager = CPManager::Instance();
  Settle();
  ServeList(SecondList());
  Reload(*manager);
  // Goes through the reflected field instead of the C++ member, the way a reader that knows the
  // list only by name would.
  const FieldInfo* field = manager->Type().FindField("InterstitialAdsList");
  ASSERT_NE(field, nullptr);
  Value value = field->get(*manager);
  const ValueList* entries = value.AsList();
  ASSERT_NE(entries, nullptr);
  ASSERT_EQ(entries->size(), 2u);
  // Each list element arrives as a reflectable object. The cast gives null for any other type, so
  // it is asserted before the identifier is read. Entry 0 is new-a because the list keeps the
  // document's order, whichever entry was chosen for display.
  auto* entry = dynamic_cast<CpAdEntry*>((*entries)[0].AsReflectable());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->identifier, "com.new.a");
}

}  // namespace
}  // namespace hf::test
