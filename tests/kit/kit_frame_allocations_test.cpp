// A steady-state frame of the kit allocates nothing: the level-20 match with
// its ten enemies standing guard, and with all of them hunting a player they
// cannot reach (paths, cover and search spots, separation, the stuck watch).
// Every allocation of this test program is counted while a measurement runs.
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "kit/paint_splat.h"
#include "kit/paintball.h"
#include "level/level_fixture.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace hf::test {
namespace {

class KitFrame : public LevelFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The kit's own components of the active objects, in the world's order.
  std::vector<Component*> KitComponents() {
    std::vector<Component*> out;
    for (auto* object : world().Objects()) {
      if (!object->ActiveInHierarchy()) continue;
      for (auto& c : object->Components()) {
        const auto* type = &c->Type();
        if (type == &FpsPlayer::StaticType() || type == &FpsMovement::StaticType() ||
            type == &FpsWeaponHandler::StaticType() || type == &FpsEnemy::StaticType() ||
            type == &Paintball::StaticType() || type == &PaintSplat::StaticType())
          out.push_back(c.get());
      }
    }
    return out;
  }
  // One frame of the kit alone: the clock moves on and every kit component takes its step.
  long long CountKitFrames(int frames) {
    auto components = KitComponents();
    long long before = alloc::Count();
    for (int i = 0; i < frames; ++i) {
      engine().clock().Advance();
      for (auto* c : components) c->Update();
    }
    return alloc::Count() - before;
  }
};

TEST_P(KitFrame, AllocatesNothingInASteadyState) {
  StartLevel(20);
  Frames(2);
  player().Invulnerable = true;
  // On guard they stand where the level put them.
  if (!GetParam())
    for (auto* enemy : engine().Get<KitArena>().Enemies()) enemy->RepositionSeconds = 0;
  if (GetParam()) {
    // Out of the arena and out of reach: they hunt and search but never see or shoot.
    Object("FPSMain").SetWorldPosition({100, 0, 100});
    for (auto* enemy : engine().Get<KitArena>().Enemies()) enemy->Alert();
  }
  Seconds(3);
  ASSERT_EQ(world().FindComponents(Paintball::kTypeName).size(), 0u);
  EXPECT_EQ(CountKitFrames(600), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KitFrame, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Hunting" : "OnGuard"; });

}  // namespace
}  // namespace hf::test
