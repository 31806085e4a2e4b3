#pragma once
// The match as the kit's moving parts need it, gathered once per frame: what
// is solid, the active player and the enemies. Also the kit's fallback paints
// and the list of splats, of which only the newest are kept.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "kit/collision_world.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"

namespace hf {

class FpsEnemy;
class FpsPlayer;

class KitArena : public Service {
 public:

  explicit KitArena(Engine& engine) : engine_(engine) {}

  const CollisionWorld& Obstacles();
  // The active player rig's player, if any.
  FpsPlayer* Player();
  // Enemies that are active and alive right now.
  std::vector<FpsEnemy*> LivingEnemies();

  // The player's paint: the weapon's material, else the shared "PaintBall"
  // material, else the kit's own orange.
  std::shared_ptr<Material> PlayerPaint(const std::shared_ptr<Material>& chosen);
  // An enemy's paint: its own material, else the kit's own red.
  std::shared_ptr<Material> EnemyPaint(const std::shared_ptr<Material>& chosen);

  // How many splats are kept: the selected graphics quality's count.
  size_t MaxSplats() const;
  // Takes a new splat into the list, dropping the oldest beyond MaxSplats().
  void KeepSplat(SceneObject* splat);
  // Gathers again at the next question, even within the same frame.
  void Forget() { gatheredAt_ = -1; }

 private:
  void GatherIfStale();

  Engine& engine_;
  int64_t gatheredAt_ = -1;
  CollisionWorld obstacles_;
  Ref<FpsPlayer> player_;
  std::vector<Ref<FpsEnemy>> enemies_;
  std::shared_ptr<Material> playerFallback_;
  std::shared_ptr<Material> enemyFallback_;
  std::deque<ObjectRef> splats_;
};

}  // namespace hf
