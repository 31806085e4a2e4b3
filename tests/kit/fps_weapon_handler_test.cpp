// The weapon handler: weapons handed out, the default selected, then the game's choice.
#include "kit/fps_weapon_handler.h"

#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

// Weapons in slots 1 (the default), 2, 3, 5 and 6, as the game's four guns need.
constexpr const char* kRig = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsWeaponHandler", "fields": {"DefaultSlot": 1}}], "children": [
    {"name": "Default", "components": [{"type": "FpsWeapon", "fields": {"Slot": 1}}]},
    {"name": "Gun1", "components": [{"type": "FpsWeapon", "fields": {"Slot": 2, "StandardStats": false, "MaxAmmo": 30}}]},
    {"name": "Gun2", "components": [{"type": "FpsWeapon", "fields": {"Slot": 3}}]},
    {"name": "Gun4", "components": [{"type": "FpsWeapon", "fields": {"Slot": 5}}]},
    {"name": "Gun3", "components": [{"type": "FpsWeapon", "fields": {"Slot": 6}}]}]}]})";

// `answer` is what the game replies when asked for a slot, `selected` the slot in use afterwards,
// and `chosen` what the handler remembers of the reply. The rig has no slot 4, so that answer must
// end like no answer: slot 1 selected, nothing chosen.
struct SlotCase {
  const char* name;
  std::optional<int> answer;
  int selected;
  std::optional<int> chosen;
};

class WeaponsStart : public KitFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(WeaponsStart, SelectTheGamesSlotOrKeepTheDefault) {
  // Set before any frame runs, since the question comes during start-up. Two frames follow, to
  // show that it is asked once and not again.
  hooks->slotAnswer = GetParam().answer;
  Scene(kRig);
  Frames(2);
  auto& weapons = Only<FpsWeaponHandler>();
  EXPECT_EQ(hooks->slotQuestions, 1);
  EXPECT_EQ(weapons.SelectedSlot(), GetParam().selected);
  EXPECT_EQ(weapons.SlotChosenAtStart(), GetParam().chosen);
  // Exactly the selected weapon's object may be active.
  for (auto& w : weapons.Weapons()) EXPECT_EQ(w->gameObject().ActiveSelf(), w->Slot == GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponsStart,
                         ::testing::Values(SlotCase{"Slot6", 6, 6, 6}, SlotCase{"Slot2", 2, 2, 2},
                                           SlotCase{"NoChoice", std::nullopt, 1, std::nullopt},
                                           SlotCase{"EmptySlot", 4, 1, std::nullopt}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(KitFixture, WeaponsAreHandedOutWithFullAmmoBeforeTheGameIsAsked) {
  Scene(kRig);
  auto& weapons = Only<FpsWeaponHandler>();
  size_t seen = 0;
  bool allLoaded = false;
  // The checks run inside the question itself; looked at after the frame, full weapons would not
  // prove that they were ready before the game was asked. allLoaded starts false, so a question
  // that never comes fails too.
  hooks->onSlotQuestion = [&] {
    seen = weapons.Weapons().size();
    allLoaded = true;
    for (auto& w : weapons.Weapons()) allLoaded = allLoaded && w->Ammo == w->MaxAmmo && w->Ammo > 0;
  };
  Frames(1);
  EXPECT_EQ(seen, 5u);
  EXPECT_TRUE(allLoaded);
  EXPECT_EQ(weapons.WeaponInSlot(2)->Ammo, 30);
}

TEST_F(KitFixture, SelectingAnEmptySlotChangesNothing) {
  Scene(kRig);
  Frames(1);
  auto& weapons = Only<FpsWeaponHandler>();
  // Slot 3 is not the default, so a fall back to slot 1 after the failed selection would be
  // noticed.
  ASSERT_TRUE(weapons.SelectSlot(3));
  EXPECT_FALSE(weapons.SelectSlot(9));
  EXPECT_EQ(weapons.SelectedSlot(), 3);
  EXPECT_EQ(weapons.SelectedWeapon()->gameObject().Name(), "Gun2");
}

}  // namespace
}  // namespace hf::test
