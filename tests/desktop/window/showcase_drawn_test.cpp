// The gun shop's showcase drawn at two phone sizes: each gun model (found as
// what changes when it is hidden) stands between its name and its figure
// cards, touching neither. With HF_PICTURE_DIR set, the pictures are saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/gun_figures_panel.h"
#include "menus/main_menu.h"
#include "open_window_match.h"
#include "picture_probe.h"
#include "platform/render/scene_3d.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"

namespace hf::test {
namespace {

class ShowcaseDrawn : public ::testing::TestWithParam<PhoneSize> {
 protected:
  void SetUp() override {
    match_ = OpenTestWindowMatch("showcase", GetParam().width, GetParam().height);
    ASSERT_TRUE(match_);
    match_->StartMainMenu();
    match_->Run(2);
  }
  // Top and bottom of a UI element, in pixels from the top.
  std::pair<float, float> RowsOf(const SceneObject& object) {
    UiRect r = ScreenRect(object).value_or(UiRect{});
    auto& shape = match_->engine().Get<Screen>().Shape();
    return {shape.PixelAt({r.x0, r.y1}).y, shape.PixelAt({r.x0, r.y0}).y};
  }
  void Keep(const std::string& name) { KeepPicture(*match_, name + "_" + GetParam().Name()); }

  std::unique_ptr<WindowMatch> match_;
};

// At 780x360 the models used to reach over the name (TWIN STORM's hopper hid
// half of it) and down behind the cards.
TEST_P(ShowcaseDrawn, EachGunStandsBetweenItsNameAndItsFigures) {
  auto& menu = *MainMenu::Instance();
  menu.AdjustPanel(menu.GunSelectionPanel, menu.MainPanel);
  menu.ShowShowcaseView();
  menu.SetGunData();
  match_->Run(75);
  auto& card = *menu.GunFigures.get();
  float nameBottom = RowsOf(card.NameText->gameObject()).second;
  float cardsTop = RowsOf(*card.DamageText->gameObject().Parent()).first;
  // Without the floor and the pedestal, which would take the model's shadow, and
  // before white, so that every part of the model stands out.
  auto* floor = match_->engine().world().FindByPath("GunsAndCamera/Floor");
  auto* pedestal = match_->engine().world().FindByPath("GunsAndCamera/Pedestal");
  auto* camera = match_->engine().world().FindByPath("GunsAndCamera/ShowcaseCamera");
  ASSERT_TRUE(floor && pedestal && camera);
  Color sky = camera->GetComponent<Camera>()->clearColor;
  for (size_t gun = 0; gun < menu.Guns.size(); ++gun) {
    SCOPED_TRACE("gun " + std::to_string(gun + 1));
    if (gun > 0) menu.OnRightArrowButtonClicked();
    match_->Run(2);
    Keep("showcase_gun" + std::to_string(gun + 1));
    floor->SetActive(false);
    pedestal->SetActive(false);
    camera->GetComponent<Camera>()->clearColor = Color{1, 1, 1, 1};
    match_->Draw();
    Frame shown(*match_);
    auto& model = *menu.Guns[gun].get();
    model.SetActive(false);
    match_->Draw();
    Frame bare(*match_);
    model.SetActive(true);
    floor->SetActive(true);
    pedestal->SetActive(true);
    camera->GetComponent<Camera>()->clearColor = sky;
    int top = shown.height(), bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (Distance(shown.At(x, y), bare.At(x, y)) >= 40) top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(bottom, 0) << "the model is not drawn";
    // A few pixels apart: a model running on behind the nearly opaque cards ends at their edge.
    EXPECT_GT(static_cast<float>(top), nameBottom + 2) << "over the name";
    EXPECT_LT(static_cast<float>(bottom), cardsTop - 3) << "down behind the figure cards";
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, ShowcaseDrawn, kPhoneSizes, PhoneSizeName);

}  // namespace
}  // namespace hf::test
