// The cross-promotion interstitial overlay of the game's own scene part: it
// waits for a picture, shows with a close countdown in real seconds, and a
// click on the picture or a close prepares the next promoted game.
#include "advertising/cp_fixture.h"
#include "platform/ui/text.h"

namespace hf::test {
namespace {

// Drives the interstitial overlay through a real scene: SetUp serves a list with one promoted
// game, BuildShowcase creates the overlay, and Settle lets the list and picture arrive before a
// test shows the ad and clicks its buttons. The helpers look scene parts up by path on every call,
// so they report what a player would see rather than the ad's own flags. Settings and replacement
// lists must be in place before the step that reads them. Time advances by frames, with 60 frames
// making one real second.
class CpInterstitialTest : public CpFixture {
 protected:
  void SetUp() override {
    CpFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // list would be served from a half-built fixture.
    if (HasFatalFailure()) return;
    ServeList("<cpads><interstitialads>" + AdXml("com.other.game", kStoreLink, ServePicture("inter", 16, 9)) +
              "</interstitialads></cpads>");
  }
  CPInterstitialAd& LoadedAd() {
    BuildShowcase();
    Settle();
    return Interstitial();
  }
  SceneObject* Part(const std::string& path) { return world().FindByPath("CPInterstitialAd/" + path); }
  // Up and Hidden are not opposites: the holder and the background image must agree, so an overlay
  // left half shown satisfies neither and fails whichever is expected.
  bool Up() { return Part("AdHolder")->ActiveSelf() && Part("BgImage")->GetComponent<Image>()->enabled(); }
  bool Hidden() { return !Part("AdHolder")->ActiveSelf() && !Part("BgImage")->GetComponent<Image>()->enabled(); }
  std::string CountdownShown() {
    SceneObject* text = Part("AdHolder/AdCloseBtn/CountdownText");
    // Activity is read through the whole hierarchy, so the text also counts as hidden when the
    // button or holder above it is off.
    return text->ActiveInHierarchy() ? text->GetComponent<Text>()->text : "(hidden)";
  }
  bool CloseMarkShown() { return Part("AdHolder/AdCloseBtn/CloseIcon")->ActiveInHierarchy(); }
  Button& CloseButton() { return *Part("AdHolder/AdCloseBtn")->GetComponent<Button>(); }
  Button& PictureButton() { return *Part("AdHolder/AdImage")->GetComponent<Button>(); }

  static constexpr const char* kStoreLink = "https://store.example/details?id=com.other.game";
};

TEST_F(CpInterstitialTest, WaitsHiddenUntilThePictureIsThere) {
  BuildShowcase();
  Frames(1);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(Interstitial().CanShowAd());
  Settle();

  CPInterstitialAd& ad = Interstitial();
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(ad.IsAdLoaded);
  EXPECT_TRUE(ad.CanShowAd());
  EXPECT_EQ(ad.AdStoreLink, kStoreLink);
  ASSERT_NE(ad.AdImage->picture, nullptr);
  EXPECT_EQ(ad.AdImage->picture->width, 16);
}

TEST_F(CpInterstitialTest, TheCountdownReadsThreeTwoOneARealSecondApartThenTheCloseMarkShows) {
  CPInterstitialAd& ad = LoadedAd();
  // With the time scale at 0, a countdown that waited on game time would stay at 3 for the whole
  // test.
  engine().clock().SetTimeScale(0);  // a paused game still counts down: real seconds
  ad.ShowAd();
  EXPECT_TRUE(Up());
  EXPECT_FALSE(ad.IsAdLoaded);

  std::vector<std::string> seen{CountdownShown()};
  for (int frame = 1; frame <= 180; ++frame) {
    Frames(1);
    // Sampling on both sides of each change pins it to the exact frame: frame 59 still reads 3 and
    // frame 60 reads 2, 119 and 120 give 2 and 1, 179 and 180 give 1 and hidden. With the reading
    // taken right after ShowAd, that makes seven entries.
    if (frame % 60 == 59) seen.push_back(CountdownShown());  // the last frame before each second is up
    if (frame % 60 == 0) seen.push_back(CountdownShown());
    if (frame < 180) {
      EXPECT_FALSE(CloseMarkShown()) << "at frame " << frame;
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "2", "2", "1", "1", "(hidden)"}));
  EXPECT_TRUE(CloseMarkShown());
  EXPECT_TRUE(ad.IsAdCloseableNow);
  EXPECT_FALSE(ad.CountdownCoObj);
}

TEST_F(CpInterstitialTest, TheCloseControlDoesNothingBeforeTheCountdownEnds) {
  CPInterstitialAd& ad = LoadedAd();
  ad.ShowAd();
  // Taken once the list and first picture are in, so any later increase comes from the overlay
  // preparing another game.
  size_t requests = Web().StartedCount();
  for (int second = 0; second < 3; ++second) {
    // The clicks land after 1, 61 and 121 frames, one within each second of the countdown. The 60
    // frames after the loop reach 181, just past the 180 at which closing is allowed.
    Frames(second == 0 ? 1 : 60);
    CloseButton().Click();
    EXPECT_TRUE(Up()) << "closed after " << second << " s";
  }
  EXPECT_EQ(Web().StartedCount(), requests);
  Frames(60);
  CloseButton().Click();
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(Web().StartedCount(), requests + 1);  // the next game's picture
  EXPECT_TRUE(Opened().empty());
}

TEST_F(CpInterstitialTest, ClosingPreparesTheNextGameToShowAgain) {
  CPInterstitialAd& ad = LoadedAd();
  ad.ShowAd();
  EXPECT_FALSE(ad.CanShowAd());  // the same picture is never shown twice
  Frames(180);
  CloseButton().Click();
  // Closing starts the next picture's download, so the ad cannot be offered again until Settle has
  // let it arrive.
  EXPECT_FALSE(ad.CanShowAd());
  Settle();
  EXPECT_TRUE(ad.CanShowAd());
  ad.ShowAd();
  EXPECT_EQ(CountdownShown(), "3");
  EXPECT_FALSE(CloseMarkShown());
}

TEST_F(CpInterstitialTest, ThePictureCanBeClickedDuringTheCountdown) {
  CPInterstitialAd& ad = LoadedAd();
  ad.ShowAd();
  // 70 frames is about 1.17 seconds, so the countdown is inside its second step, with 110 frames
  // still to run when the picture is clicked.
  Frames(70);
  ASSERT_EQ(CountdownShown(), "2");
  PictureButton().Click();

  EXPECT_EQ(Opened(), std::vector<std::string>{kStoreLink});
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(ad.CountdownCoObj);
  // More than the 110 frames that were left, so a countdown routine that survived the click would
  // have shown the close mark by now.
  Frames(180);  // the stopped countdown never comes back
  EXPECT_FALSE(CloseMarkShown());
  EXPECT_FALSE(ad.IsAdCloseableNow);
  Settle();
  EXPECT_TRUE(ad.CanShowAd());
}

TEST_F(CpInterstitialTest, WithoutTheCountdownTheCloseMarkShowsAtOnce) {
  BuildShowcase();
  Interstitial().UseCountdownToCloseAd = false;
  Settle();
  CPInterstitialAd& ad = Interstitial();
  ad.ShowAd();
  EXPECT_TRUE(CloseMarkShown());
  EXPECT_EQ(CountdownShown(), "(hidden)");
  CloseButton().Click();
  EXPECT_TRUE(Hidden());
}

struct CountdownCase {
  float seconds;
  std::vector<std::string> texts;
};

class CpCountdownTest : public CpInterstitialTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CpCountdownTest, EachRealSecondShowsWhatIsLeft) {
  BuildShowcase();
  Interstitial().CountdownTime = GetParam().seconds;
  Settle();
  Interstitial().ShowAd();
  std::vector<std::string> seen;
  // The limit of 10 readings keeps a countdown that never ends from hanging the test; the
  // comparison below then fails instead.
  while (CountdownShown() != "(hidden)" && seen.size() < 10) {
    seen.push_back(CountdownShown());
    Frames(60);
  }
  EXPECT_EQ(seen, GetParam().texts);
  EXPECT_TRUE(CloseMarkShown());
}

// A fractional time loses a whole second per step: 2.5 gives 2.5, 1.5 and 0.5, and the next step
// would fall below zero, so the text is gone at the next reading. A time of 0 shows no text and
// the close mark appears at once.
INSTANTIATE_TEST_SUITE_P(Times, CpCountdownTest,
                         ::testing::Values(CountdownCase{3, {"3", "2", "1"}}, CountdownCase{1, {"1"}},
                                           CountdownCase{2.5f, {"2.5", "1.5", "0.5"}}, CountdownCase{0, {}}));

TEST_F(CpInterstitialTest, OnceAdsAreRemovedItIsNoLongerOffered) {
  CPInterstitialAd& ad = LoadedAd();
  ASSERT_TRUE(ad.CanShowAd());
  // Set after the picture has loaded, which shows that the stored choice is consulted on each call
  // and that ShowAd itself refuses, not just CanShowAd.
  engine().store().SetString("IsAdRemoved", "Yes");
  EXPECT_FALSE(ad.CanShowAd());
  ad.ShowAd();
  EXPECT_TRUE(Hidden());
}

// The store address comes from the downloaded list: only the safe opener sees it.
TEST_F(CpInterstitialTest, AStoreAddressOfAnotherSchemeIsNeverOpened) {
  // Replaces the list from SetUp, which works because the overlay is not built until LoadedAd. The
  // click still closes the overlay although nothing is opened.
  ServeList("<cpads><interstitialads>" + AdXml("com.x", "javascript:alert(1)", Url("/picture.png")) +
            "</interstitialads></cpads>");
  CPInterstitialAd& ad = LoadedAd();
  ad.ShowAd();
  PictureButton().Click();
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace hf::test
