// A steady-state frame of the kit allocates nothing: the level-20 match with
// its ten enemies standing guard, and with all of them hunting a player they
// cannot reach (paths, cover and search spots, separation, the stuck watch).
// A whole frame of a real fight (the bot firing, the enemies firing back,
// paintballs landing, splats laid and cleared) allocates next to nothing.
// Every allocation of this test program is counted while a measurement runs.
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "kit/kit_bot.h"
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

using KitFrameFight = LevelFixture;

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

// Whole frames (every system, the HUD and the once-a-second save too) while both sides fire: a fired
// paintball and a laid splat take the blocks of the ones gone before.
TEST_F(KitFrameFight, AWholeFightFrameAllocatesAlmostNothing) {
  // The game's saves: written on the I/O thread, as the game writes them.
  auto options = Options();
  options.assetDir = assets_;
  options.saveWriting = SaveWriting::InBackgroundRepeatable;
  Boot(options);
  StartLevel(20);
  Frames(2);
  player().Invulnerable = true;
  for (auto* enemy : engine().Get<KitArena>().Enemies()) {
    enemy->HitPoints = 1e30f;
    enemy->Alert();
  }
  KitBot bot(engine(), BotPlay::Fight);
  auto fight = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      bot.Think();
      Frames(1);
    }
  };
  fight(600);  // the splats reach their cap and the blocks their most
  auto& arena = engine().Get<KitArena>();
  ASSERT_EQ(arena.SplatCount(), arena.SplatCap()) << "the fight laid too little paint to show anything";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under AddressSanitizer every block goes back to the heap, to catch a use after free";
#endif
  constexpr int kFrames = 600;
  alloc::Counting counting;  // this thread's: the store's I/O thread writes the saves beside the frames
  fight(kFrames);
  long long made = counting.Made();
  // Before the blocks were recycled a fight frame made about four; what is left is the ads' retries and a new
  // most of live splats now and then.
  EXPECT_LE(made, kFrames / 10) << made << " allocations in " << kFrames << " fight frames";
}

INSTANTIATE_TEST_SUITE_P(Cases, KitFrame, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Hunting" : "OnGuard"; });

}  // namespace
}  // namespace hf::test
