// The BUY buttons of the gun shop and the paint shop drawn at two phone sizes:
// the price, however many digits, sits right of the coin icon, clear of it,
// and inside the button. With HF_PICTURE_DIR set, the pictures are saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/main_menu.h"
#include "open_window_match.h"
#include "picture_probe.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace hf::test {
namespace {

const Rgb kPriceInk{0x16, 0x20, 0x3a};  // the BUY buttons' price
const Rgb kCoin{0xf5, 0xd1, 0x0f};      // the coin's rim, and a swatch's price

// A box in pixels from the top-left.
struct PixelBox {
  float x0, y0, x1, y1;
};

class BuyPriceDrawn : public ::testing::TestWithParam<PhoneSize> {
 protected:
  void SetUp() override {
    match_ = OpenTestWindowMatch("buy-price", GetParam().width, GetParam().height);
    ASSERT_TRUE(match_);
    match_->StartMainMenu();
    match_->Run(2);
  }
  MainMenu& Menu() { return *MainMenu::Instance(); }
  PixelBox BoxOf(const SceneObject& object) {
    UiRect r = ScreenRect(object).value_or(UiRect{});
    auto& shape = match_->engine().Get<Screen>().Shape();
    Vec2 a = shape.PixelAt({r.x0, r.y1}), b = shape.PixelAt({r.x1, r.y0});
    return {a.x, a.y, b.x, b.y};
  }
  // Draws `digits` as the price on `mark` and checks where the text's ink lies
  // along the coin's rows: right of the coin, clear of it, inside the mark.
  void CheckPrice(SceneObject& mark, SceneObject& coinIcon, Text& price, Rgb ink, const std::string& digits,
                  const std::string& name) {
    SCOPED_TRACE(name + " " + digits);
    price.text = digits;
    match_->Draw();
    if (digits == std::string("1000") || digits.size() == 5) Keep(name);
    Frame f(*match_);
    PixelBox b = BoxOf(mark), coin = BoxOf(coinIcon);
    int inkLeft = f.width(), inkRight = -1, inkOnCoin = 0;
    for (int y = static_cast<int>(coin.y0); y <= static_cast<int>(coin.y1); ++y)
      for (int x = static_cast<int>(b.x0) + 1; x < static_cast<int>(b.x1); ++x) {
        if (Distance(f.At(x, y), ink) > 200) continue;
        float fx = static_cast<float>(x);
        if (fx >= coin.x0 - 1 && fx <= coin.x1 + 1) ++inkOnCoin;
        if (fx > coin.x1 + 1) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
      }
    float gap = 0.35f * (coin.x1 - coin.x0);  // the old marks left a fifth of the coin, or overlapped it
    if (Distance(ink, kCoin) > 200) {
      EXPECT_EQ(inkOnCoin, 0) << "the price over the coin";
    }
    ASSERT_GE(inkRight, 0) << "no price drawn";
    EXPECT_GE(static_cast<float>(inkLeft), coin.x1 + gap) << "the price touches the coin";
    EXPECT_LE(static_cast<float>(inkRight), b.x1 - gap) << "the price runs off its mark";
  }
  void SlideIn(const ObjectRef& panel) {
    Menu().AdjustPanel(panel, Menu().MainPanel);
    match_->Run(75);
  }
  void Keep(const std::string& name) { KeepPicture(*match_, name + "_" + GetParam().Name()); }

  std::unique_ptr<WindowMatch> match_;
};

// One to five digits: the catalog's prices run to 10000.
TEST_P(BuyPriceDrawn, ThePriceNeverOverlapsTheCoinIconInEitherShop) {
  const char* prices[] = {"0", "500", "3000", "10000", "88888"};
  struct Shop {
    const char* name;
    ObjectRef panel, button;
    Ref<Text> price;
  };
  for (const Shop& shop :
       {Shop{"gun_shop_buy", Menu().GunSelectionPanel, Menu().GunBuyButton, Menu().GunBuyPriceText},
        Shop{"paint_shop_buy", Menu().PaintSelectionPanel, Menu().PaintBuyButton, Menu().PaintBuyPriceText}}) {
    SlideIn(shop.panel);
    shop.button->SetActive(true);
    for (const char* digits : prices)
      CheckPrice(*shop.button.get(), *shop.button->FindChild("CoinIcon"), *shop.price.get(), kPriceInk, digits,
                 shop.name);
    Menu().AdjustPanel(Menu().MainPanel, shop.panel);
    match_->Run(75);
  }
}

// The price on a paint's swatch, up to the 1000 of the dearest paint.
TEST_P(BuyPriceDrawn, ASwatchsPriceNeverOverlapsItsCoin) {
  SlideIn(Menu().PaintSelectionPanel);
  auto& badge = *Menu().PaintBallImages.back()->gameObject().FindChild("Price");
  badge.SetActive(true);
  for (const char* digits : {"0", "200", "1000"})
    CheckPrice(badge, *badge.FindChild("Coin"), *badge.FindChild("Value")->GetComponent<Text>(), kCoin, digits,
               "swatch_price");
}

INSTANTIATE_TEST_SUITE_P(Phones, BuyPriceDrawn, kPhoneSizes, PhoneSizeName);

}  // namespace
}  // namespace hf::test
