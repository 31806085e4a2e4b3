// The kit's driver commands and expressions, played by the real driver on a
// small game: the first scene holds the managers, "Arena" a player rig and two enemies.
#include <fstream>
#include <sstream>

#include "app/driver/script_runner.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Writes three small scenes to disk, feeds a text script to the driver and checks its exit code
// and a piece of its output. Each case gets a new directory and its own run of the driver, so
// cases do not depend on each other. A script starts in the first scene and reaches a player only
// by loading Arena or Range, which is why commands that need a rig fail before that.
constexpr const char* kFirstScene = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {"GameSound": "GameSound"}}]}]})";

// The rig has no movement component, which the case expecting a walk to fail relies on. Gun3 sits
// in slot 6, the slot expected once the shop's gun is selected.
constexpr const char* kArena = R"({"objects": [
  {"name": "LevelManager", "components": [{"type": "LevelManager"}]},
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "FpsWeaponHandler"}], "children": [
    {"name": "Default", "components": [{"type": "FpsWeapon", "fields": {"Slot": 1}}]},
    {"name": "Gun3", "components": [{"type": "FpsWeapon", "fields": {"Slot": 6}}]}]},
  {"name": "Enemies", "children": [
    {"name": "E1", "components": [{"type": "FpsEnemy"}]},
    {"name": "E2", "components": [{"type": "FpsEnemy"}]}]}]})";

// A shooting range: the player walks and looks, one still enemy stands ahead and one off to the side.
constexpr const char* kRange = R"({"objects": [
  {"name": "LevelManager", "components": [{"type": "LevelManager"}]},
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "FpsMovement"}, {"type": "FpsWeaponHandler"}],
   "children": [{"name": "Camera", "position": [0, 1, 0], "components": [{"type": "Camera"}], "children": [
     {"name": "Marker", "components": [{"type": "FpsWeapon", "fields": {"Slot": 1}}]}]}]},
  {"name": "Ahead", "position": [0, 1, 6], "components": [
    {"type": "FpsEnemy", "fields": {"HitPoints": 10, "SightRange": 0}}]},
  {"name": "Aside", "position": [5, 1, 6], "components": [
    {"type": "FpsEnemy", "fields": {"HitPoints": 10, "SightRange": 0}}]}]})";

// The parent directory must exist before the stream opens. The stream is a temporary, closed at
// the end of the statement, so the text is written out before the driver reads it.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Exit code 0 means the script ran through, 1 that a step failed while running, such as a missing
// player or a bad expression, and 2 that a command was unknown or its arguments were refused. The
// output need only contain the given text.
struct ScriptCase {
  const char* name;
  const char* script;
  int exitCode;
  const char* output;
};

class KitDriver : public ::testing::TestWithParam<ScriptCase> {
 protected:
  // All scene files have to be in place before the script runs. The driver writes to a local
  // stream through a pointer, so the text is copied out before returning. The case name doubles as
  // the script's name.
  int Run(const std::string& script, std::string& output) {
    auto root = FreshDir("kit-driver");
    WriteFile(root / "assets" / "scenes" / "Loading.json", kFirstScene);
    WriteFile(root / "assets" / "scenes" / "Arena.json", kArena);
    WriteFile(root / "assets" / "scenes" / "Range.json", kRange);
    SessionOptions session;
    session.dataDir = root / "data";
    session.assetDir = root / "assets";
    std::istringstream in(script);
    std::ostringstream out;
    DriverOptions options;
    options.out = &out;
    int code = RunScript(session, in, GetParam().name, options);
    output = out.str();
    return code;
  }
};

// The whole output is attached to both checks, because the exit code alone does not tell which
// script line failed.
TEST_P(KitDriver, PlaysTheScript) {
  std::string output;
  EXPECT_EQ(Run(GetParam().script, output), GetParam().exitCode) << output;
  EXPECT_NE(output.find(GetParam().output), std::string::npos) << output;
}

// Healing: 200 - 30.5 = 169.5, plus 10 gives 179.5. Walking: one second at full speed covers 5 m,
// stopping short of the enemy at z = 6, and after a turn of 90 degrees half a second adds 2.5 m
// along x. The frame number 91 is 1 + 60 + 30, so looking takes no frame of its own. A shot spends
// its ammo at once, but the kill is checked 30 frames later to give it time to arrive. The third
// enemy death fails because Arena holds two enemies. Cases with exit code 2 load no scene, as
// their arguments are refused without one.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KitDriver,
    ::testing::Values(
        ScriptCase{"HitsAndHealing",
                   "load-scene Arena\nframes 1\nexpect kit.hp == 200\nkit hit 30.5\nexpect kit.hp == 169.5\n"
                   "kit heal 10\nprint kit.hp\n",
                   0, "kit.hp = 179.5"},
        ScriptCase{"InvulnerablePlayerTakesNoHit",
                   "load-scene Arena\nframes 1\nset FpsPlayer.Invulnerable true\nkit hit 50\nprint kit.hp\n", 0,
                   "kit.hp = 200"},
        ScriptCase{"EnemyDeathsUntilNoneIsLeft",
                   "load-scene Arena\nframes 1\nkit enemy-death\nkit enemy-death\n"
                   "expect LevelManager.TotalEnemiesDied == 2\nkit enemy-death\n",
                   1, "no living enemy in the active level"},
        ScriptCase{"WeaponSlotOfTheShopsGun",
                   "pref-set Gun3IsLocked int 0\nframes 1\nset GameManager.SelectedGun (GameManager.GunsDataList[2])\n"
                   "load-scene Arena\nframes 1\n"
                   "print kit.weapon-slot\n",
                   0, "kit.weapon-slot = 6"},
        ScriptCase{"WeaponSlotWithoutAGun", "load-scene Arena\nframes 1\nprint kit.weapon-slot\n", 0,
                   "kit.weapon-slot = none"},
        ScriptCase{"NoPlayerInTheFirstScene", "frames 1\nkit hit 5\n", 1, "no active player rig"},
        ScriptCase{"DamageMustBePositive", "kit hit -5\n", 2, "hit needs a positive number"},
        ScriptCase{"UnknownKitCommand", "kit jump\n", 2, "unknown \"jump\""},
        ScriptCase{"AShotKillsTheEnemyAhead",
                   "load-scene Range\nframes 1\nexpect kit.enemies-alive == 2\nkit fire\nexpect kit.ammo == 99\n"
                   "frames 30\nexpect kit.enemies-alive == 1\nprint LevelManager.TotalEnemiesDied\n",
                   0, "LevelManager.TotalEnemiesDied = 1"},
        ScriptCase{"AShotTooSoonFails", "load-scene Range\nframes 1\nkit fire\nkit fire\n", 1,
                   "cannot fire: cooling down"},
        ScriptCase{"WalkingAndTurning",
                   "load-scene Range\nframes 1\nkit move 1 0 1\nexpect kit.position.z > 4.9\n"
                   "expect kit.position.z < 5.1\nkit look 90 0\nkit move 1 0 0.5\nexpect kit.position.x > 2.4\n"
                   "expect kit.position.y == 0\nprint frame\n",
                   0, "frame = 91"},
        ScriptCase{"WalkingNeedsAMovingRig", "load-scene Arena\nframes 1\nkit move 1 0 1\n", 1,
                   "no active player movement"},
        ScriptCase{"PositionNeedsAnAxis", "load-scene Range\nframes 1\nprint kit.position.w\n", 1,
                   "kit.position takes .x, .y or .z"},
        ScriptCase{"WalkingFasterThanFull", "kit move 2 0 1\n", 2, "between -1 and 1"},
        ScriptCase{"WalkingForNoTime", "kit move 1 0 0\n", 2, "SECONDS above 0"},
        ScriptCase{"LookingNeedsTwoAngles", "kit look 10\n", 2, "look takes YAW PITCH"},
        ScriptCase{"LookingByANonNumber", "kit look 10 up\n", 2, "not \"up\""},
        ScriptCase{"FireTakesNoArguments", "kit fire now\n", 2, "fire takes no arguments"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hf::test
