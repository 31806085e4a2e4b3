// Consent: read once at creation for the configuration and every full-screen
// request of the run; the banners take what is stored when start-up completes.
#include "ads_fixture.h"

namespace hf::test {
namespace {

using AdsConsentTest = AdsFixture;

TEST_F(AdsConsentTest, WithoutConsentAtCreationEveryFullScreenRequestOfTheRunIsNonPersonalised) {
  Scene(R"({"objects": [{"name": "AdsManager", "components": [{"type": "AdsManager"}]}]})");
  // The player accepts right after creation, before the network has started.
  store().SetString("IsPrivacyPolicyAccepted", "Yes");
  Frames(40);
  EXPECT_FALSE(Manager().IsPrivacyPolicyAccepted);
  EXPECT_EQ(network().ConfigurationText(), "rating=MA,sameAppKey=false,childDirected=false");
  // More requests later in the run: a shown and closed ad, a failed load and its retry.
  Manager().rewardedAd_Admob->Show([](const Reward&) {});
  presenter().Close();
  ForceAnswer(AdFormat::Interstitial, LoadAnswer::NoFill);
  Manager().LoadInterstitialAd_Admob();
  Seconds(4);
  int fullScreen = 0;
  for (auto& r : network().Loads()) {
    if (r.format == AdFormat::Banner) continue;
    ++fullScreen;
    EXPECT_EQ(r.extras, "npa=1,rdp=1") << AdFormatName(r.format);
  }
  EXPECT_GE(fullScreen, 6);
  for (auto& r : LoadsOf(AdFormat::Banner)) EXPECT_EQ(r.extras, "") << "banners read the consent stored at start-up";
}

TEST_F(AdsConsentTest, WithConsentNoRequestCarriesExtrasAndTheSameAppKeyIsOn) {
  store().SetString("IsPrivacyPolicyAccepted", "Yes");
  StartManager();
  EXPECT_TRUE(Manager().IsPrivacyPolicyAccepted);
  EXPECT_EQ(network().ConfigurationText(), "rating=MA,sameAppKey=true,childDirected=false");
  for (auto& r : network().Loads()) EXPECT_EQ(r.extras, "") << AdFormatName(r.format);
  for (auto& slot : Manager().bannerAd_Admob) EXPECT_TRUE(slot->IsPrivacyPolicyAcceptedBanner);
}

TEST_F(AdsConsentTest, BannersWithoutConsentAtStartUpAreNonPersonalised) {
  store().SetString("IsPrivacyPolicyAccepted", "No");
  StartManager();
  for (auto& slot : Manager().bannerAd_Admob) EXPECT_FALSE(slot->IsPrivacyPolicyAcceptedBanner);
  for (auto& r : LoadsOf(AdFormat::Banner)) EXPECT_EQ(r.extras, "npa=1,rdp=1");
}

TEST_F(AdsConsentTest, OnlyTheExactStoredYesCountsAsConsent) {
  store().SetString("IsPrivacyPolicyAccepted", "yes");
  StartManager();
  EXPECT_FALSE(Manager().IsPrivacyPolicyAccepted);
  EXPECT_EQ(network().LastExtras(AdFormat::Rewarded), "npa=1,rdp=1");
}

}  // namespace
}  // namespace hf::test
