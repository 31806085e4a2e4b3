// Banner views: UI elements at the anchored position and requested size, above
// the scene, hidden until shown, blank when their load brought no ad.
#include "ad_network_fixture.h"
#include "platform/ads/test_banner_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace hf::test {
namespace {

// Expected rectangles are in pixels of a 1920x1080 screen with the origin at the bottom left. A
// 320x50 banner at the top is centred, x from (1920-320)/2 = 800 to 1120, and hangs from the upper
// edge, y from 1080-50 = 1030 to 1080. The adaptive cases also fix the height that follows from
// the width: 90 at full width, 50 at 400.
struct PlacementCase {
  const char* name;
  AdSize size;
  AdPosition position;
  UiRect expected;
};

class BannerPlacementTest : public AdNetworkFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(BannerPlacementTest, SitsAtItsAnchorWithItsSize) {
  const auto& c = GetParam();
  auto view = network().CreateBannerView("unit-b", c.size, c.position);
  view->Show();
  // The network hands out the general banner handle; the scene object behind it is reachable only
  // through the test type.
  auto* content = std::static_pointer_cast<TestBannerView>(view)->Content();
  ASSERT_TRUE(content);
  auto rect = ScreenRect(*content);
  ASSERT_TRUE(rect);
  EXPECT_FLOAT_EQ(rect->x0, c.expected.x0);
  EXPECT_FLOAT_EQ(rect->y0, c.expected.y0);
  EXPECT_FLOAT_EQ(rect->x1, c.expected.x1);
  EXPECT_FLOAT_EQ(rect->y1, c.expected.y1);
  // BannerRect works out the same placement from size and position without a view, so the two
  // calculations must agree. One vertical and one horizontal edge are compared.
  auto same = BannerRect(c.size, c.position);
  EXPECT_FLOAT_EQ(same.x0, c.expected.x0);
  EXPECT_FLOAT_EQ(same.y1, c.expected.y1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Placements, BannerPlacementTest,
    ::testing::Values(
        PlacementCase{"StandardTop", AdSize::Banner(), AdPosition::Top, {800, 1030, 1120, 1080}},
        PlacementCase{"StandardBottom", AdSize::Banner(), AdPosition::Bottom, {800, 0, 1120, 50}},
        PlacementCase{"CustomTopLeft", AdSize::Custom(320, 100), AdPosition::TopLeft, {0, 980, 320, 1080}},
        PlacementCase{"CustomTopRight", AdSize::Custom(320, 100), AdPosition::TopRight, {1600, 980, 1920, 1080}},
        PlacementCase{"RectangleBottomLeft", AdSize::MediumRectangle(), AdPosition::BottomLeft, {0, 0, 300, 250}},
        PlacementCase{"RectangleBottomRight", AdSize::MediumRectangle(), AdPosition::BottomRight, {1620, 0, 1920, 250}},
        PlacementCase{"RectangleCentre", AdSize::MediumRectangle(), AdPosition::Center, {810, 415, 1110, 665}},
        PlacementCase{"AdaptiveFullWidthTop", AdSize::AnchoredAdaptive(AdSize::kFullWidth), AdPosition::Top, {0, 990, 1920, 1080}},
        PlacementCase{"AdaptiveNarrowBottom", AdSize::AnchoredAdaptive(400), AdPosition::Bottom, {760, 0, 1160, 50}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

class BannerViewTest : public AdNetworkFixture {
 protected:
  // A 320x50 banner at the top covers x 800 to 1120 and y 1030 to 1080, so the point (960, 1060)
  // probed by the tests below lies inside it.
  std::shared_ptr<TestBannerView> Make() {
    return std::static_pointer_cast<TestBannerView>(
        network().CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Top));
  }
};

// No ad is loaded here: state and visibility follow Show and Hide alone, not the load.
TEST_F(BannerViewTest, HiddenUntilShownThenShownAndHiddenOnRequest) {
  auto view = Make();
  EXPECT_EQ(view->State(), BannerState::Hidden);
  EXPECT_FALSE(view->Content()->ActiveInHierarchy());
  view->Show();
  EXPECT_EQ(view->State(), BannerState::Shown);
  EXPECT_TRUE(view->Content()->ActiveInHierarchy());
  view->Hide();
  EXPECT_EQ(view->State(), BannerState::Hidden);
}

TEST_F(BannerViewTest, DrawsAboveTheScenesCanvases) {
  auto* game = world().CreateObject("GameCanvas");
  // A very high order for a game canvas, which the banner still has to beat.
  game->AddComponent<Canvas>()->sortingOrder = 30000;
  auto* behind = world().CreateObject("TopButton", game);
  behind->AddComponent<Image>();
  auto view = Make();
  // The load is needed because a banner without an ad is no raycast target, and the probe would
  // then miss it.
  view->LoadAd(AdRequest{});
  view->Show();
  Frames(30);
  auto* hit = TopmostRaycastTarget(world(), Vec2(960, 1060));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit, view->Content());
}

TEST_F(BannerViewTest, FilledLoadShowsContentAndAFailedOneLeavesItBlank) {
  auto view = Make();
  view->Show();
  view->LoadAd(AdRequest{});
  // Show does not fill the banner, and neither does starting a load; the ad comes with the answer
  // 30 frames later.
  EXPECT_FALSE(view->Filled());
  Frames(30);
  EXPECT_TRUE(view->Filled());
  EXPECT_TRUE(view->Content()->GetComponent<Image>()->enabled());
  // Forced only after the first load was answered, so that the second one has a visible ad to take
  // away.
  settings().forcedAnswers[AdFormat::Banner] = LoadAnswer::NoFill;
  view->LoadAd(AdRequest{});
  Frames(30);
  EXPECT_FALSE(view->Filled());
  EXPECT_FALSE(view->Content()->GetComponent<Image>()->enabled());
  EXPECT_EQ(view->State(), BannerState::Shown) << "a blank banner is still on screen";
  // The blank banner's image is disabled, so a click at its place goes through to whatever lies
  // below.
  EXPECT_FALSE(TopmostRaycastTarget(world(), Vec2(960, 1060))) << "a blank banner catches no clicks";
}

TEST_F(BannerViewTest, SurvivesSceneLoadsUntilDestroyed) {
  auto view = Make();
  view->Show();
  // Stands in for a scene change: the scene's objects go, the banner has to stay and keep its
  // state.
  world().DestroySceneObjects();
  EXPECT_EQ(view->State(), BannerState::Shown);
  view->Destroy();
  EXPECT_EQ(view->State(), BannerState::None);
  // The state changes inside Destroy, while the scene object is looked for only after a frame has
  // run.
  Frames(1);
  EXPECT_FALSE(world().FindByPath("Banner unit-b"));
  view->Show();
  EXPECT_EQ(view->State(), BannerState::None) << "a destroyed view stays gone";
}

TEST_F(BannerViewTest, ReleasingTheLastHandleRemovesTheView) {
  // The returned handle is a temporary and dies at the end of this statement, so the view has no
  // owner left when the frame runs.
  Make()->Show();
  Frames(1);
  // The view's root object is named after its ad unit id, which is how the tests find it.
  EXPECT_FALSE(world().FindByPath("Banner unit-b"));
}

TEST_F(BannerViewTest, LoadsAreRecordedWithTheirExtras) {
  auto view = Make();
  view->LoadAd(AdRequest::Builder().AddExtra("npa", "1").AddExtra("rdp", "1").Build());
  // Banner loads go into the same request log as the other formats, with the extras joined in the
  // same way.
  EXPECT_EQ(network().LoadCount(AdFormat::Banner), 1);
  EXPECT_EQ(network().LastExtras(AdFormat::Banner), "npa=1,rdp=1");
}

}  // namespace
}  // namespace hf::test
