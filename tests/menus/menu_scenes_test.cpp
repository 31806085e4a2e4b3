// The shipped loading and main menu scenes: what the code relies on being in place.
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace hf::test {
namespace {

using MenuScenesTest = MenuFixture;

// References that read as nothing: a field the scene left unset, or a list entry that points nowhere.
std::vector<std::string> UnsetReferences(Reflectable& component) {
  // Goes through the component's fields by reflection, so it serves any component type. It returns
  // names such as "Levels[3]", which lets a failed comparison say what is missing.
  std::vector<std::string> unset;
  auto absent = [](const Value& v) { return v.IsNone() || v.IsAbsentReference(); };
  for (auto& field : component.Type().fields) {
    Value v = field.get(component);
    auto kind = field.type.kind;
    // Only fields that refer to something are checked; numbers, texts and other kinds may keep
    // their defaults.
    if (kind == FieldKind::Object || kind == FieldKind::ComponentRef || kind == FieldKind::Asset) {
      if (absent(v)) unset.push_back(field.name);
    } else if (kind == FieldKind::List) {
      auto* list = v.AsList();
      // An empty list counts as unset too, since it has no entry that the loop below could report.
      if (!list || list->empty()) unset.push_back(field.name + " (empty)");
      for (size_t i = 0; list && i < list->size(); ++i)
        if (absent((*list)[i])) unset.push_back(field.name + "[" + std::to_string(i) + "]");
    }
  }
  return unset;
}

// A cross-promotion banner binds its button by code once its picture has arrived.
bool BoundByCode(const Component& button) {
  // Only the direct parent is looked at; a button nested deeper in such a banner would be reported
  // as unbound.
  auto* parent = button.gameObject().Parent();
  return parent && parent->GetComponent("CPBannerAd");
}

std::vector<std::string> UnboundButtons(World& world) {
  std::vector<std::string> unbound;
  // A button counts as bound when the scene gives it at least one handler. Paths are collected
  // rather than counted, so a failure names the buttons.
  for (auto* c : world.FindComponents(Button::kTypeName, true))
    if (static_cast<Button*>(c)->Bindings().empty() && !BoundByCode(*c)) unbound.push_back(c->gameObject().Path());
  return unbound;
}

TEST_F(MenuScenesTest, EveryReferenceOfTheMainMenuPointsAtSomethingAndEveryButtonIsBound) {
  auto& m = OpenMenu();
  EXPECT_EQ(UnsetReferences(m), std::vector<std::string>{});
  EXPECT_EQ(UnboundButtons(world()), std::vector<std::string>{});
}

TEST_F(MenuScenesTest, TheLoadingScenesReferencesAndButtonsAreInPlace) {
  LoadScene("Loading");
  for (const char* type : {"LoadingGame", "PrivacyAndGdprPanel"}) {
    auto* c = world().FindComponent(type, true);
    // Stops here when the component is missing, as the next line dereferences it.
    ASSERT_NE(c, nullptr) << type;
    EXPECT_EQ(UnsetReferences(*c), std::vector<std::string>{}) << type;
  }
  EXPECT_EQ(UnboundButtons(world()), std::vector<std::string>{});
}

// How each model stands: gun_models_test.cpp.
TEST_F(MenuScenesTest, TheShowcaseHasOneModelPerCatalogGunAndTheShopsOneEntryPerItem) {
  auto& m = OpenMenu();
  ASSERT_EQ(m.Guns.size(), game().GunsDataList.size());
  // Being children of this object, the models appear and vanish with it when the menu switches
  // between its own view and the showcase.
  for (auto& gun : m.Guns) EXPECT_EQ(gun->Parent(), m.GunsAndCamera.get()) << gun->Name();
  EXPECT_EQ(m.PaintBallImages.size(), game().PaintsDataList.size());
  // Buttons and highlights are picked by a level's index, so both lists must be as long as the
  // catalog.
  EXPECT_EQ(m.Levels.size(), game().LevelsDataList.size());
  EXPECT_EQ(m.LevelButtonGlow.size(), game().LevelsDataList.size());
  EXPECT_EQ(m.PaintBallMat->name, "PaintBall");
}

// Locked until the menu says otherwise; each button passes its own number.
TEST_F(MenuScenesTest, EachLevelButtonStartsLockedAndPassesItsNumber) {
  // The levels panel is not entered, because entering it unlocks buttons and would hide the state
  // the scene gives them.
  auto& m = OpenMenu();
  for (size_t i = 0; i < m.Levels.size(); ++i) {
    auto& level = *m.Levels[i].get();
    SCOPED_TRACE(level.Path());
    auto* button = level.GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(level.GetComponent<Image>(), nullptr);
    EXPECT_FALSE(button->interactable);
    ASSERT_NE(level.FindChild("Lock"), nullptr);
    EXPECT_TRUE(level.FindChild("Lock")->ActiveSelf());
    // Exactly one binding, since a second would run another handler on the same press; the check
    // also guards the [0] below.
    ASSERT_EQ(button->Bindings().size(), 1u);
    EXPECT_EQ(button->Bindings()[0].handler, "OnLevelButtonClick");
    // The argument is the level's number and not its index: the first button passes "1".
    EXPECT_EQ(button->Bindings()[0].arg, std::to_string(i + 1));
  }
}

TEST_F(MenuScenesTest, PanelsOtherThanTheMainOneAndEveryBannerWaitOffScreen) {
  auto& m = OpenMenu();
  EXPECT_EQ(X(m.MainPanel), kPanelInX);
  for (auto* panel : {&m.GunSelectionPanel, &m.PaintSelectionPanel, &m.SettingsPanel, &m.DailyRewardsPanel,
                      &m.LevelsSelectionPanel, &m.LoadingPanel}) {
    // A panel may wait on either side, hence the absolute value; 1920 or more puts it a full
    // screen width away.
    EXPECT_GE(std::abs(X(*panel)), 1920) << (*panel)->Name();
    // Panels are hidden by their position alone and stay active, while the popups below are
    // switched off instead.
    EXPECT_TRUE((*panel)->ActiveSelf()) << (*panel)->Name();
  }
  for (auto* banner : {&m.NoCash, &m.NewGunMsg, &m.NewPaintMsg, &m.CashGotMsg, &m.NoAdMsg})
    EXPECT_EQ(Y(*banner), kBannerHiddenY) << (*banner)->Name();
  for (auto* popup : {&m.ExitPanel, &m.FreeCoinsPanel, &m.RewardedInterPopup})
    EXPECT_FALSE((*popup)->ActiveSelf()) << (*popup)->Name();
}

}  // namespace
}  // namespace hf::test
