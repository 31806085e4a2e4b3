// The game's side of the kit's four calls, with the real managers and the kit's own components.
#include "level/kit_hooks.h"

#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "level/level_manager.h"
#include "platform/audio/audio_source.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Loads small scenes written as text, then drives the kit's player, weapons and enemies and reads
// the result from the game's managers. Most tests call StartManagers first and StartLevel second,
// because the rig asks for its gun and its sound group when it is activated. Each Scene call adds
// to what is loaded, so managers and level live side by side. The tests that leave the managers
// out, or load a second level manager, show that the hooks cope with whichever managers exist at
// the time of the call.
constexpr const char* kManagers = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {"GameSound": "GameSound"}}]},
  {"name": "LevelManager", "components": [{"type": "LevelManager",
                                          "fields": {"EnemiesText": "./Enemies", "HealthSlider": "./Health"}}],
   "children": [{"name": "Enemies", "components": [{"type": "Text"}]},
                {"name": "Health", "components": [{"type": "Image"}]}]}]})";

// The rig starts inactive so that a test can choose a gun before the weapons start. Gun3 sits in
// slot 6 and Gun4 in slot 5, so a mapping that just adds one to the gun number would fail. Slot 1
// holds the weapon used when no gun is chosen. Three objects carry an AudioSource: FPSMain,
// Default and Gun1.
constexpr const char* kLevel = R"({"objects": [
  {"name": "FPSMain", "active": false, "components": [{"type": "FpsPlayer"}, {"type": "FpsWeaponHandler"},
                                                     {"type": "AudioSource"}], "children": [
    {"name": "Default", "components": [{"type": "FpsWeapon", "fields": {"Slot": 1}}, {"type": "AudioSource"}]},
    {"name": "Gun1", "components": [{"type": "FpsWeapon", "fields": {"Slot": 2}}, {"type": "AudioSource"}]},
    {"name": "Gun2", "components": [{"type": "FpsWeapon", "fields": {"Slot": 3}}]},
    {"name": "Gun4", "components": [{"type": "FpsWeapon", "fields": {"Slot": 5}}]},
    {"name": "Gun3", "components": [{"type": "FpsWeapon", "fields": {"Slot": 6}}]}]},
  {"name": "Enemies", "children": [
    {"name": "E1", "components": [{"type": "FpsEnemy"}]},
    {"name": "E2", "components": [{"type": "FpsEnemy"}]}]}]})";

class KitHooks : public EngineFixture {
 protected:
  // The hooks are installed into the engine, so the base SetUp has to create it first.
  void SetUp() override {
    EngineFixture::SetUp();
    InstallShooterKitHooks(engine());
  }
  void StartManagers() {
    Scene(kManagers);
    Frames(1);
  }
  // Builds a gun of its own and doesn't take one from the catalog, so that ids the catalog lacks
  // can be tried. A failed ASSERT_NE leaves only this helper, and the calling test goes on.
  void SelectGun(const std::string& id) {
    auto* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->SelectedGun = std::make_shared<GunItem>(id, "Gun" + id, false, 0);
  }
  // The level sets the rig's pose and then activates it.
  void StartLevel() {
    Scene(kLevel);
    world().FindByPath("FPSMain")->SetActive(true);
    Frames(1);
  }
  ShooterKitHooks& hooks() { return *InstalledShooterKitHooks(engine()); }
  FpsWeaponHandler& weapons() { return *world().FindByPath("FPSMain")->GetComponent<FpsWeaponHandler>(); }
};

struct SlotCase {
  int gun;
  std::optional<int> slot;
};

class GunSlot : public ::testing::TestWithParam<SlotCase> {};

// Numbers on both sides of the range 1 to 4 must give no slot, not a nearby one.
TEST_P(GunSlot, MapsTheCatalogGunsAndNothingElse) { EXPECT_EQ(WeaponSlotForGun(GetParam().gun), GetParam().slot); }

INSTANTIATE_TEST_SUITE_P(Guns, GunSlot,
                         ::testing::Values(SlotCase{1, 2}, SlotCase{2, 3}, SlotCase{3, 6}, SlotCase{4, 5},
                                           SlotCase{0, std::nullopt}, SlotCase{5, std::nullopt},
                                           SlotCase{-1, std::nullopt}, SlotCase{10, std::nullopt}),
                         [](const auto& p) {
                           int gun = p.param.gun;
                           // Test names may not contain a minus sign, so -1 becomes "Minus1".
                           return (gun < 0 ? "Minus" + std::to_string(-gun) : "Gun" + std::to_string(gun));
                         });

// selected is the slot in hand after the start, chosen the slot the hook asked for. They differ
// when the hook has no answer: chosen is then empty and selected stays at the default 1.
struct SelectedGunCase {
  const char* id;
  int selected;
  std::optional<int> chosen;
};

// KitHooks is already a test fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class WeaponsStartWithTheShopsGun : public KitHooks, public ::testing::WithParamInterface<SelectedGunCase> {};

TEST_P(WeaponsStartWithTheShopsGun, SelectTheMappedSlot) {
  StartManagers();
  SelectGun(GetParam().id);
  StartLevel();
  EXPECT_EQ(weapons().SelectedSlot(), GetParam().selected);
  EXPECT_EQ(weapons().SlotChosenAtStart(), GetParam().chosen);
}

// Id "10" starts like a valid id and "two" is no number. Both must leave the default weapon in
// hand.
INSTANTIATE_TEST_SUITE_P(Ids, WeaponsStartWithTheShopsGun,
                         ::testing::Values(SelectedGunCase{"1", 2, 2}, SelectedGunCase{"2", 3, 3},
                                           SelectedGunCase{"3", 6, 6}, SelectedGunCase{"4", 5, 5},
                                           SelectedGunCase{"5", 1, std::nullopt}, SelectedGunCase{"0", 1, std::nullopt},
                                           SelectedGunCase{"10", 1, std::nullopt},
                                           SelectedGunCase{"two", 1, std::nullopt},
                                           SelectedGunCase{"", 1, std::nullopt}),
                         [](const auto& p) { return "Id_" + std::string(p.param.id) + "_"; });

TEST_F(KitHooks, NoGunChosenKeepsTheKitsDefault) {
  StartManagers();
  StartLevel();
  EXPECT_EQ(weapons().SelectedSlot(), 1);
  EXPECT_EQ(hooks().WeaponSlotToSelect(), std::nullopt);
}

// Each gun is unlocked before it is chosen, because a locked one would be swapped for another. The
// expected list is in catalog order, so it also fixes the catalog at four guns, with the third in
// slot 6 and the fourth in slot 5.
TEST_F(KitHooks, TheCatalogsOwnGunsMapThroughTheirIds) {
  StartManagers();
  auto* game = GameManager::Instance();
  std::vector<std::optional<int>> slots;
  for (auto& gun : game->GunsDataList) {
    gun->IsLocked = false;  // bought
    game->SelectedGun = gun;
    slots.push_back(hooks().WeaponSlotToSelect());
  }
  EXPECT_EQ(slots, (std::vector<std::optional<int>>{2, 3, 6, 5}));
}

struct LockedGunCase {
  const char* what;
  int chosen;                 // catalog index of the gun the shop left chosen
  int stored;                 // GameManager's stored selection
  std::vector<int> unlocked;  // catalog indices unlocked besides the first
  bool firstLocked;           // a damaged catalog: even the first gun is locked
  // The weapon slot expected from the hook, empty when no unlocked gun is left to fall back on.
  std::optional<int> slot;
};

class LockedGun : public KitHooks, public ::testing::WithParamInterface<LockedGunCase> {};

// A locked gun never goes into the level: the stored gun when unlocked, else the first.
TEST_P(LockedGun, IsNeverTheOneInHand) {
  const auto& c = GetParam();
  StartManagers();
  auto* game = GameManager::Instance();
  for (int i : c.unlocked) game->GunsDataList[i]->IsLocked = false;
  if (c.firstLocked) game->GunsDataList[0]->IsLocked = true;
  game->SelectedGunIndex = c.stored;
  game->SelectedGun = game->GunsDataList[c.chosen];
  EXPECT_EQ(hooks().WeaponSlotToSelect(), c.slot);
}

// Indices count from 0, so index 3 is gun 4 in slot 5. With 3 chosen but locked and 2 stored and
// unlocked, the answer is gun 3 in slot 6. With 1 stored and locked, the unlocked gun at index 2
// isn't searched for, and the first gun in slot 2 is used. A stored index of 9 lies past the list
// and must also end at the first gun.
INSTANTIATE_TEST_SUITE_P(Cases, LockedGun,
                         ::testing::Values(LockedGunCase{"UnlockedChosen", 3, 0, {3}, false, 5},
                                           LockedGunCase{"LockedChosenStoredUnlocked", 3, 2, {2}, false, 6},
                                           LockedGunCase{"LockedChosenStoredLocked", 3, 1, {2}, false, 2},
                                           LockedGunCase{"LockedChosenStoredIsIt", 3, 3, {}, false, 2},
                                           LockedGunCase{"LockedChosenStoredPastTheList", 1, 9, {}, false, 2},
                                           LockedGunCase{"NothingUnlocked", 1, 1, {}, true, std::nullopt}),
                         [](const auto& p) { return std::string(p.param.what); });

// E1 dies twice but counts once, and E2 dies of damage and not of a direct Die, so both ways reach
// the hook. The text reads "2/0" because no level was chosen to set the number of enemies.
TEST_F(KitHooks, EachEnemyDeathCountsOnceAndAsksForTheStatus) {
  StartManagers();
  StartLevel();
  world().FindByPath("Enemies/E1")->GetComponent<FpsEnemy>()->Die();
  world().FindByPath("Enemies/E1")->GetComponent<FpsEnemy>()->Die();
  world().FindByPath("Enemies/E2")->GetComponent<FpsEnemy>()->TakeDamage(1000);
  auto* level = LevelManager::Instance();
  EXPECT_EQ(level->TotalEnemiesDied, 2);
  EXPECT_EQ(level->EnemiesText->text, "2/0");
}

// The player has 200 points: 45 off leaves 155. Healing 20 makes 175 but the bar stays at 155, and
// the next hit of 100 brings it to 75. That last value shows that the healing did count for the
// player.
TEST_F(KitHooks, HitsShowTheRemainingHitPointsAndHealingShowsNothing) {
  StartManagers();
  StartLevel();
  auto* player = world().FindByPath("FPSMain")->GetComponent<FpsPlayer>();
  auto& bar = *LevelManager::Instance()->HealthSlider.get();
  player->TakeDamage(45);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 155.0f / 200);
  player->Heal(20);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 155.0f / 200);
  player->TakeDamage(100);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 75.0f / 200);
}

TEST_F(KitHooks, ThePlayersSoundsGoThroughTheGameSoundGroup) {
  StartManagers();
  StartLevel();
  auto group = SoundManager::Instance()->GameSound;
  ASSERT_NE(group, nullptr);
  int routed = 0;
  for (auto* c : world().FindComponents(AudioSource::kTypeName, true)) {
    auto* source = static_cast<AudioSource*>(c);
    // Sources outside the rig are skipped, as this hook answers only for the player's.
    if (source->gameObject().Root()->Name() != "FPSMain") continue;
    EXPECT_EQ(source->outputAudioMixerGroup, group) << source->gameObject().Path();
    ++routed;
  }
  // Without this count the test would pass if the loop found no source at all.
  EXPECT_EQ(routed, 3);
}

// The kit must work on its own: the hit still takes 10 from 200 and the weapon stays in slot 1,
// though no manager is there to hear of it.
TEST_F(KitHooks, EveryCallSkipsWhenItsManagerIsAbsent) {
  StartLevel();
  auto* player = world().FindByPath("FPSMain")->GetComponent<FpsPlayer>();
  player->TakeDamage(10);
  world().FindByPath("Enemies/E1")->GetComponent<FpsEnemy>()->Die();
  EXPECT_EQ(weapons().SelectedSlot(), 1);
  EXPECT_EQ(player->HitPoints, 190);
  EXPECT_EQ(world().FindByPath("FPSMain")->GetComponent<AudioSource>()->outputAudioMixerGroup, nullptr);
}

// The hook has to find the level manager at each call. One remembered from the first scene would
// receive this death, and the new match would miss it.
TEST_F(KitHooks, ANewLevelSceneReplacesTheLevelManager) {
  StartManagers();
  auto* first = LevelManager::Instance();
  Scene(R"({"objects": [{"name": "NextLevel", "components": [{"type": "LevelManager"}]}]})");
  EXPECT_NE(LevelManager::Instance(), first);
  hooks().EnemyDied();
  EXPECT_EQ(LevelManager::Instance()->TotalEnemiesDied, 1);
  EXPECT_EQ(first->TotalEnemiesDied, 0);
}

}  // namespace
}  // namespace hf::test
