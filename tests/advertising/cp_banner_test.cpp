// Cross-promotion banners on a menu screen: hidden until their section and
// picture are there, then a click opens the game's store address once.
#include "advertising/cp_fixture.h"

namespace hf::test {
namespace {

// Follows menu banners from a served list to a click. The tests write a list and pictures to the
// local server, build a scene and let Settle run frames and downloads, then look at the banner
// object, its button and the addresses opened. The button's active state tells whether an ad is
// showing, while the banner object itself stays active as long as it is waiting.
class CpBannerTest : public CpFixture {
 protected:
  // The pictures differ in width, 4 for the icon and 8 for the rect, so a test can tell from the
  // texture which section a banner took its entry from.
  void ServeBothBanners() {
    ServeList(
        "<cpads><bannericonads>" + AdXml("com.other.icon", "https://store.example/icon", ServePicture("icon", 4, 4)) +
        "</bannericonads><bannerrectads>" +
        AdXml("com.other.rect", "https://store.example/rect", ServePicture("rect", 8, 2)) + "</bannerrectads></cpads>");
  }
  CPBannerAd& BannerAd(const std::string& name) { return *Banner(name)->GetComponent<CPBannerAd>(); }
};

TEST_F(CpBannerTest, EachKindShowsAnEntryOfItsOwnSection) {
  ServeBothBanners();
  BuildShowcase();
  // A single frame without Settle catches the banners before their content is in place, when the
  // buttons must already be hidden.
  Frames(1);
  EXPECT_FALSE(BannerButton("IconBanner")->ActiveSelf());
  EXPECT_FALSE(BannerButton("RectBanner")->ActiveSelf());
  Settle();

  for (auto [name, link, width] : {std::tuple{"IconBanner", "https://store.example/icon", 4},
                                   std::tuple{"RectBanner", "https://store.example/rect", 8}}) {
    SCOPED_TRACE(name);
    CPBannerAd& banner = BannerAd(name);
    EXPECT_TRUE(BannerButton(name)->ActiveSelf());
    EXPECT_EQ(banner.AdStoreLink, link);
    EXPECT_EQ(banner.AdBtnObj.get(), BannerButton(name));
    ASSERT_NE(banner.AdImage->picture, nullptr);
    EXPECT_EQ(banner.AdImage->picture->width, width);
  }
}

TEST_F(CpBannerTest, AClickOpensTheStoreAddressAndTheBannerIsGone) {
  ServeBothBanners();
  BuildShowcase();
  Settle();
  Button& button = *BannerButton("IconBanner")->GetComponent<Button>();
  // Fatal because the next lines index the first binding. Exactly one binding also means that a
  // click cannot open the address twice.
  ASSERT_EQ(button.Bindings().size(), 1u);
  EXPECT_EQ(button.Bindings()[0].className, "CPBannerAd");  // what the driver's press finds
  EXPECT_EQ(button.Bindings()[0].handler, "OnAdClick");

  button.Click();
  // Comparing the whole list proves that one address was opened and no other.
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://store.example/icon"});
  EXPECT_FALSE(BannerButton("IconBanner")->ActiveSelf());
  EXPECT_FALSE(Banner("IconBanner")->ActiveSelf());
  // More frames run after the click to show that the used banner does not come back, while the
  // other one is unaffected.
  Settle();
  EXPECT_FALSE(Banner("IconBanner")->ActiveSelf());
  EXPECT_TRUE(BannerButton("RectBanner")->ActiveSelf());
}

TEST_F(CpBannerTest, ABannerOfAMissingSectionStaysHiddenAndKeepsWaiting) {
  ServeList("<cpads><bannericonads>" + AdXml("com.i", "https://s.example/i", Url("/picture.png")) +
            "</bannericonads></cpads>");
  BuildShowcase();
  Settle();
  // Settle ends after three quiet frames, so these extra frames give the rect banner time to give
  // up or appear by mistake. It must do neither: its object stays active, its button stays hidden
  // and at least one routine is still scheduled.
  Frames(120);
  EXPECT_TRUE(BannerButton("IconBanner")->ActiveSelf());
  EXPECT_FALSE(BannerButton("RectBanner")->ActiveSelf());
  EXPECT_TRUE(Banner("RectBanner")->ActiveSelf());
  EXPECT_GE(engine().scheduler().RoutineCount(), 1u);
}

TEST_F(CpBannerTest, ABannerWhosePictureFailsStaysHidden) {
  ServeList("<cpads><bannericonads>" + AdXml("com.i", "https://s.example/i", Url("/not-a-picture")) +
            "</bannericonads><bannerrectads>" + AdXml("com.r", "https://s.example/r", Url("/status/404")) +
            "</bannerrectads></cpads>");
  BuildShowcase();
  Settle();
  for (const char* name : {"IconBanner", "RectBanner"}) {
    EXPECT_FALSE(BannerButton(name)->ActiveSelf()) << name;
    // The click handler is attached only once the picture is there, so a failed picture leaves the
    // button without any binding.
    EXPECT_TRUE(BannerButton(name)->GetComponent<Button>()->Bindings().empty()) << name;
  }
}

// The first banner names no button, and the second names one that has no Image component. Both
// stop before touching the button or asking for the manager, so AdBtn stays active and no request
// starts even though a full list is being served.
TEST_F(CpBannerTest, WithoutAButtonOrWithoutItsImageNothingHappens) {
  ServeBothBanners();
  Scene(R"({"objects": [{"name": "Menu", "components": [{"type": "Canvas"}], "children": [
    {"name": "NoButton", "components": [{"type": "CPBannerAd"}]},
    {"name": "NoImage", "components": [{"type": "CPBannerAd", "fields": {"MyAdBtn": "./AdBtn"}}],
     "children": [{"name": "AdBtn", "rect": {"size": [100, 100]}, "components": [{"type": "Button"}]}]}]}]})");
  Settle();
  EXPECT_TRUE(world().FindByPath("Menu/NoImage/AdBtn")->ActiveSelf());
  EXPECT_EQ(LiveManager(), nullptr);
  EXPECT_EQ(Web().StartedCount(), 0u);
}

}  // namespace
}  // namespace hf::test
