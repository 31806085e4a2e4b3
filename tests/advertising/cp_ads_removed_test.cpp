// Cross-promotion acts only while "IsAdRemoved" reads "No" (a missing key
// counts as "No"); otherwise nothing is downloaded and the components go.
#include "advertising/cp_fixture.h"

namespace hf::test {
namespace {

// Runs cross-promotion under different stored values of one preference and expects every visible
// effect to agree with the case's adsOn. Setup serves a list with a complete entry in all three
// sections, so a lack of downloads can only come from the preference. One test then builds the
// whole showcase scene, and the other asks for the manager with no scene at all.
struct FlagCase {
  const char* name;
  const char* stored;  // null: the key is missing
  bool adsOn;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class CpAdsRemovedTest : public CpFixture, public ::testing::WithParamInterface<FlagCase> {
 protected:
  void SetUp() override {
    CpFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // code below would go on to use an engine that was never set up.
    if (HasFatalFailure()) return;
    ServeList("<cpads><bannericonads>" + AdXml("com.i", "https://s.example/i", Url("/picture.png")) +
              "</bannericonads><bannerrectads>" + AdXml("com.r", "https://s.example/r", Url("/picture.png")) +
              "</bannerrectads><interstitialads>" + AdXml("com.n", "https://s.example/n", Url("/picture.png")) +
              "</interstitialads></cpads>");
    // For the Missing case nothing is written, which leaves the key absent instead of storing an
    // empty value.
    if (GetParam().stored) engine().store().SetString("IsAdRemoved", GetParam().stored);
  }
};

TEST_P(CpAdsRemovedTest, DecidesWhetherAnythingIsDownloadedOrShown) {
  BuildShowcase();
  Settle();
  bool on = GetParam().adsOn;

  EXPECT_EQ(Web().StartedCount() > 0, on);
  EXPECT_EQ(LiveManager() != nullptr, on);
  for (const char* name : {"IconBanner", "RectBanner"}) {
    EXPECT_EQ(Banner(name) != nullptr, on) << name;
    EXPECT_EQ(BannerButton(name) != nullptr, on) << name;
  }
  // With ads off the banner objects can no longer be found, but the overlay stays in the scene and
  // is merely inactive. It is therefore required to exist in both cases.
  SceneObject* overlay = world().FindByPath("CPInterstitialAd");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->ActiveSelf(), on);
  EXPECT_EQ(Interstitial().CanShowAd(), on);
}

TEST_P(CpAdsRemovedTest, AManagerAskedForDirectlyDownloadsOnlyWhileAdsAreOn) {
  // No banner or overlay takes part here, so the manager must honour the preference by itself.
  CPManager* manager = CPManager::Instance();
  Settle();
  EXPECT_EQ(Web().StartedCount() > 0, GetParam().adsOn);
  EXPECT_EQ(manager->IsInterstitialAdReadyToDisplay, GetParam().adsOn);
}

// The Lowercase case pins down an exact comparison: "no" differs from "No" and turns the ads off.
INSTANTIATE_TEST_SUITE_P(Flags, CpAdsRemovedTest,
                         ::testing::Values(FlagCase{"Missing", nullptr, true}, FlagCase{"No", "No", true},
                                           FlagCase{"Yes", "Yes", false}, FlagCase{"Lowercase", "no", false},
                                           FlagCase{"Other", "Maybe", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hf::test
