// A whole fight replays exactly from the same seed: movement, shots, hits and deaths.
#include <sstream>

#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

// The player, holding the rapid gun, faces three enemies across a box of cover.
constexpr const char* kFight = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "FpsMovement"},
                                     {"type": "FpsWeaponHandler", "fields": {"DefaultSlot": 3}}], "children": [
    {"name": "Camera", "position": [0, 1.7, 0], "components": [{"type": "Camera"}], "children": [
      {"name": "Gun2", "components": [{"type": "FpsWeapon", "fields": {"Slot": 3, "Damage": 30}}]}]}]},
  {"name": "Cover", "position": [3, 0.6, 5], "scale": [2, 1.2, 0.5], "components": [{"type": "MeshRenderer"}]},
  {"name": "E1", "position": [-2, 1, 10], "components": [{"type": "FpsEnemy"}]},
  {"name": "E2", "position": [0, 1, 12], "components": [{"type": "FpsEnemy"}]},
  {"name": "E3", "position": [3, 1, 11], "components": [{"type": "FpsEnemy"}]}]})";

// Plays twelve fixed seconds and puts the outcome into text, so two runs can be compared as
// strings. FreshEngine has to run between two fights; otherwise the hits and deaths of the first
// would still be in the hooks when the second is logged.
class Replay : public KitFixture {
 protected:
  // Strafes left and right while holding the trigger; returns everything that happened, as text.
  std::string Fight(uint64_t seed) {
    // Seeding comes before the scene, so that numbers drawn while it loads or in its first frame
    // also follow from the seed.
    engine().random().Seed(seed);
    Scene(kFight);
    Frames(1);
    auto& movement = Only<FpsMovement>();
    auto& weapons = Only<FpsWeaponHandler>();
    std::ostringstream log;
    for (int second = 0; second < 12; ++second) {
      MoveCommand strafe;
      strafe.strafe = second % 2 ? 1.0f : -1.0f;
      // The turns go 0.5, -0.25, -0.25 and cancel out every three seconds, so the aim swings but
      // keeps coming back.
      strafe.yawDelta = second % 3 == 0 ? 0.5f : -0.25f;
      movement.Drive(strafe);
      for (int f = 0; f < 60; ++f) {
        weapons.Fire();
        Frames(1);
      }
      Vec3 p = world().FindByPath("FPSMain")->WorldPosition();
      // The stream prints six significant digits by default, so the logs agree to that precision.
      log << second << ": player " << p.x << " " << p.z << " hp " << Only<FpsPlayer>().HitPoints;
      for (const char* name : {"E1", "E2", "E3"}) {
        auto* enemy = world().FindByPath(name);
        Vec3 e = enemy->WorldPosition();
        log << " | " << name << " " << e.x << " " << e.z << " " << enemy->GetComponent<FpsEnemy>()->HitPoints;
      }
      log << "\n";
    }
    // The hits are listed in the order they were reported, so a change of order shows up as well
    // as a change of value.
    log << "deaths " << hooks->enemyDeaths << " hits";
    for (float h : hooks->hits) log << " " << h;
    return log.str();
  }
  void FreshEngine() {
    Boot();
    auto made = std::make_unique<RecordingHooks>();
    // The plain pointer is taken before the move, because made is null afterwards. The link owns
    // the hooks from then on.
    hooks = made.get();
    engine().Get<ShooterKitLink>().Install(std::move(made));
  }
};

TEST_F(Replay, TheSameSeedPlaysTheSameFight) {
  std::string first = Fight(7);
  // These counts are copied now, since FreshEngine points hooks at a new, empty recorder.
  int deaths = hooks->enemyDeaths;
  size_t hits = hooks->hits.size();
  FreshEngine();
  std::string second = Fight(7);
  EXPECT_EQ(first, second);
  // The fight was a real one.
  EXPECT_GT(deaths, 0);
  EXPECT_GT(hits, 0u);
}

}  // namespace
}  // namespace hf::test
