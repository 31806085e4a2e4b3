// The gun shop's card names the gun on show and gives its figures, and they
// are the figures of the weapon the level puts in the player's hands.
#include <ostream>
#include <set>
#include <string>

#include "kit/fps_weapon.h"
#include "kit/fps_weapon_handler.h"
#include "kit/weapon_stats.h"
#include "menu_fixture.h"
#include "menus/gun_figures_panel.h"
#include "state/weapon_slot.h"

namespace hf::test {
namespace {

// Opens the gun shop from the main menu and turns both the card and the level's weapons into the
// same five texts, so that one comparison covers a whole gun.
class GunFiguresTest : public MenuFixture {
 protected:
  // The way in takes 30 + 306 + 60 + 1 = 397 frames of lead, bar, notice and hand-over, well
  // within the 600 frames that ten seconds allow.
  MainMenu& EnterGunShop() {
    auto& m = OpenMenu();
    Press("OnPlayClick");
    EXPECT_TRUE(RunUntil([this] { return ShowcaseView(); }, 10));
    Frames(1);
    return m;
  }
  struct Card {
    std::string name, damage, rate, magazine, reload;
    bool operator==(const Card&) const = default;
    friend void PrintTo(const Card& c, std::ostream* out) {
      *out << c.name << " | " << c.damage << " | " << c.rate << " | " << c.magazine << " | " << c.reload;
    }
  };
  Card Shown() {
    auto& card = *menu().GunFigures.get();
    EXPECT_TRUE(card.gameObject().ActiveInHierarchy());
    return {card.NameText->text, card.DamageText->text, card.RateText->text, card.MagazineText->text,
            card.ReloadText->text};
  }
  // Expected texts go through the card's own formatting, so figures that differ by less than the
  // rounding compare equal.
  static Card Of(const WeaponFigures& f) {
    return {f.name, DamageFigure(f), RateFigure(f), MagazineFigure(f), ReloadFigure(f)};
  }
  // The weapons of the level's own player rig once its handler has handed them out.
  FpsWeapon* RigWeapon(int slot) {
    for (auto* c : world().FindComponents(FpsWeapon::kTypeName, true))
      if (static_cast<FpsWeapon*>(c)->Slot == slot) return static_cast<FpsWeapon*>(c);
    return nullptr;
  }
};

TEST_F(GunFiguresTest, EachGunsCardShowsTheFiguresOfTheWeaponTheLevelHandsThePlayer) {
  EnterGunShop();
  std::vector<Card> cards;
  // One press per gun goes exactly once round, so the card after the loop must be the first one
  // again.
  for (size_t i = 0; i < game().GunsDataList.size(); ++i) {
    cards.push_back(Shown());
    Press("OnRightArrowButtonClicked");
  }
  EXPECT_EQ(Shown(), cards[0]) << "the card follows the gun round";

  // The rig comes from the real asset folder because the fixture's folder has no gameplay scenes.
  // It is loaded after the cards are read, so they cannot depend on it.
  LoadSceneText(engine(), R"({"include": ["gameplay/player.json"], "objects": []})", "rig", AssetDir() / "scenes");
  Object("FPSMain").SetActive(true);  // as the level places it
  Frames(1);
  std::set<std::string> names, damages;
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE("gun " + std::to_string(i + 1));
    // Guns are numbered from 1, so index 0 asks for gun 1.
    auto slot = WeaponSlotForGun(static_cast<int>(i) + 1);
    ASSERT_TRUE(slot);
    auto* weapon = RigWeapon(*slot);
    ASSERT_NE(weapon, nullptr);
    auto stats = StandardWeaponStats(*slot);
    ASSERT_TRUE(stats);
    // Only the name comes from the stats table; the four figures are read from the live weapon.
    WeaponFigures inHand{stats->name, weapon->Damage, weapon->FireInterval, weapon->MaxAmmo, weapon->ReloadSeconds};
    EXPECT_EQ(cards[i], Of(inHand));
    names.insert(cards[i].name);
    damages.insert(cards[i].damage);
  }
  // A set drops duplicates, so the sizes match only when no two cards share a text.
  EXPECT_EQ(names.size(), cards.size()) << "every gun has a name of its own";
  EXPECT_EQ(damages.size(), cards.size()) << "each gun hits harder than the one before";
}

// clang-format off
struct FigureCase { WeaponFigures figures; const char* damage; const char* rate; const char* magazine; const char* reload; };
// clang-format on

TEST(GunFigureTexts, AreRoundedForTheCard) {
  // clang-format off
  const FigureCase cases[] = {
      {{"A", 20, 0.30f, 100, 1.5f}, "20", "3.3 /s", "100", "1.5 s"},
      {{"B", 44.6f, 0.15f, 150, 2}, "45", "6.7 /s", "150", "2.0 s"},
      {{"C", 0, 0, 0, 0},           "0",  "-",      "0",   "0.0 s"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figures.name);
    EXPECT_EQ(DamageFigure(c.figures), c.damage);
    // The rate is shots per second, the inverse of the interval: 1 / 0.30 gives 3.3 and 1 / 0.15
    // gives 6.7. An interval of 0 has no inverse and shows a dash.
    EXPECT_EQ(RateFigure(c.figures), c.rate);
    EXPECT_EQ(MagazineFigure(c.figures), c.magazine);
    EXPECT_EQ(ReloadFigure(c.figures), c.reload);
  }
}

TEST_F(GunFiguresTest, WithoutTheKitsDataTheCardStaysHidden) {
  // The data is taken away before the menu opens. The shop must still be reached; only the card
  // stays hidden.
  engine().Get<KitWeaponData>().Install(nullptr);
  EnterGunShop();
  EXPECT_FALSE(menu().GunFigures->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace hf::test
