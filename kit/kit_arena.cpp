#include "kit/kit_arena.h"

#include "kit/arena_obstacles.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "platform/app/application.h"
#include "platform/render/quality_preset.h"

namespace hf {

namespace {

std::shared_ptr<Material> MakePaint(const char* name, Color color) {
  auto paint = std::make_shared<Material>();
  paint->name = name;
  paint->SetMainColor(color);
  return paint;
}

}  // namespace

void KitArena::GatherIfStale() {
  auto frame = engine_.clock().FrameCount();
  if (frame == gatheredAt_) return;
  gatheredAt_ = frame;
  auto& world = engine_.world();
  obstacles_ = ObstaclesOf(world);
  player_ = Ref<FpsPlayer>(world.FindObjectOfType<FpsPlayer>());
  enemies_.clear();
  for (auto* c : world.FindComponents(FpsEnemy::kTypeName)) enemies_.emplace_back(static_cast<FpsEnemy*>(c));
}

const CollisionWorld& KitArena::Obstacles() {
  GatherIfStale();
  return obstacles_;
}

FpsPlayer* KitArena::Player() {
  GatherIfStale();
  auto* player = player_.get();
  return player && player->gameObject().ActiveInHierarchy() ? player : nullptr;
}

std::vector<FpsEnemy*> KitArena::LivingEnemies() {
  GatherIfStale();
  std::vector<FpsEnemy*> living;
  for (auto& ref : enemies_)
    if (auto* enemy = ref.get(); enemy && !enemy->IsDead() && enemy->gameObject().ActiveInHierarchy())
      living.push_back(enemy);
  return living;
}

std::shared_ptr<Material> KitArena::PlayerPaint(const std::shared_ptr<Material>& chosen) {
  if (chosen) return chosen;
  if (auto shared = engine_.assets().Find<Material>("PaintBall")) return shared;
  if (!playerFallback_) playerFallback_ = MakePaint("KitPaintball", {1, 0.55f, 0.1f, 1});
  return playerFallback_;
}

std::shared_ptr<Material> KitArena::EnemyPaint(const std::shared_ptr<Material>& chosen) {
  if (chosen) return chosen;
  if (!enemyFallback_) enemyFallback_ = MakePaint("KitEnemyPaint", {0.85f, 0.1f, 0.2f, 1});
  return enemyFallback_;
}

size_t KitArena::MaxSplats() const {
  return static_cast<size_t>(QualityPresetFor(engine_.Get<Application>().QualityLevel()).maxSplats);
}

void KitArena::KeepSplat(SceneObject* splat) {
  splats_.emplace_back(splat);
  std::erase_if(splats_, [](const ObjectRef& s) { return !s; });
  while (splats_.size() > MaxSplats()) {
    if (auto* oldest = splats_.front().get()) engine_.world().Destroy(oldest);
    splats_.pop_front();
  }
}

}  // namespace hf
