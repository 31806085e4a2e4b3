// The paint shop's swatches show what each paint costs, which ones the player
// cannot afford yet, which are owned and which one is chosen.
#include "menus/swatch_marks.h"

#include <string>

#include "menu_fixture.h"

namespace hf::test {
namespace {

struct MarksCase {
  const char* what;
  bool locked;
  int price, cash;
  bool chosen;
  SwatchMarks marks;  // price, lock, owned, chosen
};

TEST(SwatchMarksFor, FollowThePaintsLockItsPriceAndTheCash) {
  // clang-format off
  const MarksCase cases[] = {
      {"free paint",               false,   0,    0, true,  {false, false, true,  true}},
      {"bought paint",             false, 200,    0, false, {false, false, true,  false}},
      {"for sale, cash short",     true,  200,  199, false, {true,  true,  false, false}},
      {"for sale, cash exact",     true,  200,  200, false, {true,  false, false, false}},
      {"for sale, chosen to try",  true,  900, 1000, true,  {true,  false, false, true}},
  };
  // clang-format on
  for (const auto& c : cases) {
    PaintItem paint("9", "Pink", c.locked, c.price);
    EXPECT_EQ(SwatchMarksFor(paint, c.cash, c.chosen), c.marks) << c.what;
  }
}

class SwatchMarksTest : public MenuFixture {
 protected:
  SceneObject& SwatchOf(int n) { return menu().PaintBallImages.at(n - 1)->gameObject(); }
  // Which marks swatch n shows: P price, L lock, O owned, C chosen.
  std::string Marks(int n) {
    std::string out;
    for (auto [name, letter] : {std::pair{"Price", 'P'}, {"Lock", 'L'}, {"Owned", 'O'}, {"Chosen", 'C'}}) {
      auto* mark = SwatchOf(n).FindChild(name);
      if (!mark) ADD_FAILURE() << "swatch " << n << " has no " << name;
      if (mark && mark->ActiveSelf()) out += letter;
    }
    return out;
  }
  std::string PriceOn(int n) { return SwatchOf(n).FindChild("Price/Value")->GetComponent<Text>()->text; }
};

TEST_F(SwatchMarksTest, EachSwatchShowsItsPriceLockOwnershipAndTheChoiceAsTheyChange) {
  store().SetInt("RedIsLocked", 0);  // bought in an earlier run
  StartManagers();
  game().UpdateCurrencyStatus(450 - game().Currency);
  LoadMenu();
  Frames(1);
  EXPECT_EQ(Marks(1), "OC");  // the stored choice, free
  EXPECT_EQ(Marks(2), "O");
  EXPECT_EQ(Marks(3), "P");   // 300: affordable
  EXPECT_EQ(Marks(4), "P");   // 400
  EXPECT_EQ(Marks(5), "PL");  // 500: not yet
  EXPECT_EQ(Marks(10), "PL");
  for (int n = 3; n <= 10; ++n) EXPECT_EQ(PriceOn(n), std::to_string(game().PaintsDataList[n - 1]->Price)) << n;

  Press("SetPaintProperties", {"3"});
  Frames(1);
  EXPECT_EQ(Marks(1), "O");
  EXPECT_EQ(Marks(3), "PC");

  Press("OnPaintBuyButtonClicked");  // 450 - 300 leaves 150
  Frames(1);
  EXPECT_EQ(Marks(3), "OC");
  EXPECT_EQ(Marks(4), "PL") << "the cash left no longer reaches 400";

  game().UpdateCurrencyStatus(350);  // 500
  Frames(1);
  EXPECT_EQ(Marks(4), "P");
  EXPECT_EQ(Marks(5), "P");
}

}  // namespace
}  // namespace hf::test
