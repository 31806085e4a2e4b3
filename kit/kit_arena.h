#pragma once
// The match as the kit's moving parts need it: what is solid, the active
// player and the enemies. It is kept up to date as objects are activated,
// deactivated, given components, reparented or destroyed (it watches the
// world), and once a frame it re-reads the placement of the obstacles it holds,
// so a moving or switching obstacle counts at once without scanning the
// scene. Also the kit's fallback paints, the list of splats (only the newest
// are kept) and the nav grid of the current obstacles.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/collision_world.h"
#include "kit/nav_grid.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace hf {

class FpsEnemy;
class FpsPlayer;

class KitArena : public Service, public WorldWatcher {
 public:
  static constexpr size_t kDefaultSplatCap = 48;

  explicit KitArena(Engine& engine);
  ~KitArena() override;

  const CollisionWorld& Obstacles() {
    Refresh();
    return obstacles_;
  }
  // The active player rig's player, if any.
  FpsPlayer* Player() {
    Refresh();
    return players_.empty() ? nullptr : players_.front();
  }
  // Enemies whose objects are active, the dying included (test IsDead()).
  const std::vector<FpsEnemy*>& Enemies() {
    Refresh();
    return enemies_;
  }
  // The walkable cells of the arena for a body of `radius`, baked again when the obstacles change. The grids of
  // the last few radii are kept (the enemies' and the bot's), so asking by turns does not bake each time.
  const NavGrid& Navigation(float radius);
  // Path searches are spread over frames: true for the first kPathSearchesPerFrame asks of a frame, so ten
  // enemies alerted together do not all search in one frame; a refused one asks again next frame.
  static constexpr int kPathSearchesPerFrame = 2;
  bool TakePathSearch();
  // Bumped whenever the set or placement of the obstacles changes.
  uint64_t ObstacleVersion() {
    Refresh();
    return version_;
  }

  // The player's paint: the weapon's material, else the shared "PaintBall"
  // material, else the kit's own orange.
  std::shared_ptr<Material> PlayerPaint(const std::shared_ptr<Material>& chosen);
  // An enemy's paint: its own material, else the kit's own red.
  std::shared_ptr<Material> EnemyPaint(const std::shared_ptr<Material>& chosen);

  // The player's shots, as the enemies hear them: where and when (game time) the last one was fired.
  struct Shot {
    Vec3 where{0, 0, 0};
    double time = -1;
  };
  void NotePlayerShot(const Vec3& where) { lastPlayerShot_ = {where, engine_.clock().GameTime()}; }
  const Shot& LastPlayerShot() const { return lastPlayerShot_; }

  // Takes a new splat into the list, dropping the oldest beyond the cap. After
  // a change of graphics quality the cap is that quality's count of splats.
  void KeepSplat(SceneObject* splat);
  // How many splats are kept (a graphics preset may lower it); at least 0.
  void SetSplatCap(size_t cap);
  size_t SplatCap() const { return splatCap_; }
  size_t SplatCount() const { return splats_.size(); }
  // Re-reads every object, as at a scene load.
  void Forget();

  void ObjectChanged(SceneObject& object) override;
  void ObjectDestroyed(SceneObject& object) override;

 private:
  // An obstacle and its world placement when last read, to notice a move (its own or any ancestor's) in one
  // look at the object's cached pose rather than a walk up its ancestors.
  struct Obstacle {
    SceneObject* object = nullptr;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
  };
  // Called by every ask, many times a frame: inline, it costs a few compares unless there is news to read.
  void Refresh() {
    if (rescan_ || !dirty_.empty() || engine_.clock().FrameCount() != checkedAt_) ReadChanges();
  }
  void ReadChanges();
  void DropSplatsBeyondCap();
  void Classify(SceneObject& object);
  void Drop(SceneObject& object);
  bool Moved(Obstacle& obstacle) const;
  void Remember(Obstacle& obstacle) const;

  Engine& engine_;
  int64_t checkedAt_ = -1;
  bool rescan_ = true;
  uint64_t version_ = 1;
  std::vector<SceneObject*> dirty_;
  std::vector<Obstacle> obstacleOf_;  // parallel to obstacles_.shapes
  CollisionWorld obstacles_;
  std::vector<FpsPlayer*> players_;
  std::vector<FpsEnemy*> enemies_;
  struct BakedGrid {
    NavGrid grid;
    uint64_t version = 0;
    float radius = -1;
    uint64_t usedAt = 0;
  };
  std::array<BakedGrid, 4> grids_;
  uint64_t gridUses_ = 0;
  int64_t searchFrame_ = -1;
  int searchesThisFrame_ = 0;
  std::shared_ptr<Material> playerFallback_;
  std::shared_ptr<Material> enemyFallback_;
  std::vector<ObjectRef> splats_;  // oldest first; a vector keeps its room, so a new splat allocates nothing
  size_t splatCap_ = kDefaultSplatCap;
  int splatQuality_ = -1;  // the graphics quality whose count splatCap_ last took
  Shot lastPlayerShot_;
};

}  // namespace hf
