// The paint shop and the levels panel drawn in an off-screen window: every
// paint keeps its colour on its swatch and on every level button state, and
// the marks (price, lock, owned, chosen; selected, completed, locked) show
// whatever the paint. With HF_PICTURE_DIR set, the pictures are saved there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/main_menu.h"
#include "open_window_match.h"
#include "picture_probe.h"
#include "platform/ads/test_ad_network_settings.h"
#include "platform/ui/ui_layout.h"
#include "state/game_manager.h"

namespace hf::test {
namespace {

Rgb ToRgb(const Color& c) {
  auto channel = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

const Rgb kWhite{255, 255, 255};
const Rgb kPanel{0x16, 0x20, 0x3a};  // the panels' dark blue

class ShopsDrawn : public WindowMatchFixture {
 protected:
  ShopsDrawn() : WindowMatchFixture("shops-drawn") {}
  void SetUp() override {
    WindowMatchFixture::SetUp();
    match_->StartMainMenu();
    match_->Run(2);
  }
  MainMenu& Menu() { return *MainMenu::Instance(); }
  GameManager& Game() { return *GameManager::Instance(); }
  // Slides the panel in as the menu does, from the main panel.
  void SlideIn(const ObjectRef& panel) {
    Menu().AdjustPanel(panel, Menu().MainPanel);
    match_->Run(75);
  }
  static UiRect RectOf(const SceneObject& object) { return ScreenRect(object).value_or(UiRect{}); }
  // The swatch colours are the paint colours.
  std::vector<Color> Paints() {
    std::vector<Color> paints;
    for (auto& swatch : Menu().PaintBallImages) paints.push_back(swatch->color);
    return paints;
  }
};

// Levels 1 and 2 won, 3 open, 4 on locked. Picture A preselects level 3;
// picture B has level 2 chosen. Each button is sampled left of its number.
TEST_F(ShopsDrawn, EveryPaintShowsOnEveryLevelButtonStateAndTheSelectedOneStandsOut) {
  for (int level : {1, 2}) Game().LevelsDataList[level]->IsLocked = false;
  SlideIn(Menu().LevelsSelectionPanel);
  Menu().LevelsButtons->SetActive(true);
  auto paints = Paints();
  ASSERT_EQ(paints.size(), 10u);
  for (size_t p = 0; p < paints.size(); ++p) {
    SCOPED_TRACE("paint " + std::to_string(p + 1));
    Rgb paint = ToRgb(paints[p]);
    Menu().PaintBallMat->SetMainColor(paints[p]);
    Menu().SetLevelsData();
    match_->Draw();
    Frame a(*match_);
    if (p == 0) Keep("levels_yellow_level3_chosen");
    Menu().OnLevelButtonClick(2);
    match_->Draw();
    Frame b(*match_);
    if (p == 0) Keep("levels_yellow_level2_chosen");

    auto face = [&](const Frame& f, int level) {
      auto r = RectOf(*Menu().Levels[level - 1].get());
      return f.AtReference(r.x0 + 0.12f * (r.x1 - r.x0), r.Center().y);
    };
    // completed, completed and selected, selected, normal, locked
    for (auto [frame, level, state] : {std::tuple{&a, 1, "completed"},
                                       {&b, 2, "completed, selected"},
                                       {&a, 3, "selected"},
                                       {&b, 3, "open"},
                                       {&a, 4, "locked"}}) {
      Rgb seen = face(*frame, level);
      // A locked button is dimmed a little, never so far that the paint goes.
      if (state == std::string("locked"))
        EXPECT_LT(2 * Distance(seen, paint), Distance(seen, kPanel)) << state;
      else
        EXPECT_LT(Distance(seen, paint), 30) << state;
    }
    // The ring round the selected button: white, with a dark gap next to the button.
    auto ring = [&](const Frame& f, int level, float out) {
      auto r = RectOf(*Menu().Levels[level - 1].get());
      return f.AtReference(r.x0 - out, r.Center().y);
    };
    EXPECT_LT(Distance(ring(a, 3, 9.5f), kWhite), 60);
    EXPECT_LT(Distance(ring(a, 3, 3), kPanel), 60);
    EXPECT_GT(Distance(ring(b, 3, 9.5f), kWhite), 300) << "the ring left level 3";
    EXPECT_LT(Distance(ring(b, 2, 9.5f), kWhite), 60);
  }
}

// With 450 cash: Yellow (free) and Red (bought) owned, White and LightGreen
// for sale within reach, the rest locked; White chosen.
TEST_F(ShopsDrawn, EverySwatchKeepsItsColourUnderItsMarks) {
  Game().PaintsDataList[1]->IsLocked = false;
  Game().UpdateCurrencyStatus(450 - Game().Currency);
  SlideIn(Menu().PaintSelectionPanel);
  Menu().SetPaintProperties(3);
  match_->Run(1);
  Keep("paint_shop_marks");
  Frame f(*match_);
  auto paints = Paints();
  for (size_t p = 0; p < paints.size(); ++p) {
    SCOPED_TRACE("swatch " + std::to_string(p + 1));
    auto r = RectOf(Menu().PaintBallImages[p]->gameObject());
    Vec2 c = r.Center();
    EXPECT_LT(Distance(f.AtReference(c.x, c.y - 5), ToRgb(paints[p])), 30) << "the colour under the marks";
    bool chosen = p == 2;
    EXPECT_EQ(Distance(f.AtReference(c.x, r.y1 + 8), kWhite) < 60, chosen) << "the chosen ring";
    // The lock's dark square, top left; the paint itself where there is no lock.
    Rgb corner = f.AtReference(c.x - 97, c.y + 74);
    if (p >= 4)
      EXPECT_LT(Distance(corner, kPanel), 40) << "the lock";
    else
      EXPECT_LT(Distance(corner, ToRgb(paints[p])), 30) << "no lock";
  }
}

}  // namespace
}  // namespace hf::test
