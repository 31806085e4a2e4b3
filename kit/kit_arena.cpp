/*
 * Keeps lists of obstacles, players and enemies in step with the world, and hands out paints, nav
 * grids and path-search turns. World callbacks mostly just queue objects in dirty_; the next ask
 * goes through Refresh to ReadChanges, which sorts them into the lists and, once a frame, checks
 * the held obstacles for movement. Every change to the obstacles raises version_, by which
 * Navigation knows that a baked grid is out of date. Splats are a separate list, trimmed from its
 * oldest end.
 */
#include "kit/kit_arena.h"

#include <algorithm>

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

template <class T>
void EraseValue(std::vector<T*>& list, const void* object, SceneObject* (*ownerOf)(T*)) {
  std::erase_if(list, [&](T* item) { return ownerOf(item) == object; });
}

template <class T>
SceneObject* OwnerOf(T* component) {
  return &component->gameObject();
}

}  // namespace

KitArena::KitArena(Engine& engine) : engine_(engine) {
  engine_.world().Watch(this);
  dirty_.reserve(64);
}

KitArena::~KitArena() { engine_.world().Unwatch(this); }

// An object may be queued several times; Classify drops it before adding it, so it still ends up
// listed once.
void KitArena::ObjectChanged(SceneObject& object) { dirty_.push_back(&object); }

void KitArena::ObjectDestroyed(SceneObject& object) {
  // Must go at once, not at the next ask: ReadChanges dereferences every pointer in this queue.
  std::erase(dirty_, &object);
  Drop(object);
}

// Only marks the lists as stale; the next ask rebuilds them.
void KitArena::Forget() {
  rescan_ = true;
  checkedAt_ = -1;
}

void KitArena::Drop(SceneObject& object) {
  for (size_t i = 0; i < obstacleOf_.size(); ++i) {
    if (obstacleOf_[i].object != &object) continue;
    obstacleOf_.erase(obstacleOf_.begin() + static_cast<long>(i));
    // Both vectors lose the same index, since ReadChanges finds an obstacle's shape by its
    // position in obstacleOf_.
    obstacles_.shapes.erase(obstacles_.shapes.begin() + static_cast<long>(i));
    ++version_;
    break;
  }
  EraseValue(players_, &object, &OwnerOf<FpsPlayer>);
  EraseValue(enemies_, &object, &OwnerOf<FpsEnemy>);
}

// Where the object stands now: dropped from every list, then taken back into those it belongs to.
void KitArena::Classify(SceneObject& object) {
  Drop(object);
  if (!object.IsDestroyed() && object.ActiveInHierarchy()) {
    if (IsObstacle(object)) {
      Obstacle entry;
      entry.object = &object;
      Remember(entry);
      obstacleOf_.push_back(entry);
      obstacles_.shapes.push_back(*SolidShapeOf(object));
      ++version_;
    }
    for (auto& c : object.Components()) {
      if (&c->Type() == &FpsPlayer::StaticType()) players_.push_back(static_cast<FpsPlayer*>(c.get()));
      if (&c->Type() == &FpsEnemy::StaticType()) enemies_.push_back(static_cast<FpsEnemy*>(c.get()));
    }
  }
  // Children are visited even below an inactive object: they went inactive with it and have to
  // leave the lists too.
  for (auto* child : object.Children()) Classify(*child);
}

void KitArena::Remember(Obstacle& obstacle) const {
  const SceneObject& o = *obstacle.object;
  obstacle.position = o.WorldPosition();
  obstacle.rotation = o.WorldRotation();
  obstacle.scale = o.WorldScale();
}

bool KitArena::Moved(Obstacle& obstacle) const {
  const SceneObject& o = *obstacle.object;
  return o.WorldPosition() != obstacle.position || o.WorldRotation() != obstacle.rotation ||
         o.WorldScale() != obstacle.scale;
}

void KitArena::ReadChanges() {
  if (rescan_) {
    rescan_ = false;
    // The walk over the roots below reads every object anyway, so queued changes would only be
    // read twice.
    dirty_.clear();
    obstacleOf_.clear();
    obstacles_.shapes.clear();
    players_.clear();
    enemies_.clear();
    ++version_;
    for (auto* root : engine_.world().Roots()) Classify(*root);
  }
  // Each change is read once, after the frame's other changes to the same objects are in.
  for (size_t i = 0; i < dirty_.size(); ++i) Classify(*dirty_[i]);
  dirty_.clear();
  auto frame = engine_.clock().FrameCount();
  // Queued changes are read at any ask, but the look at every obstacle's placement happens at the
  // first ask of a frame only.
  if (frame == checkedAt_) return;
  checkedAt_ = frame;
  for (size_t i = 0; i < obstacleOf_.size(); ++i) {
    auto& entry = obstacleOf_[i];
    if (!Moved(entry)) continue;
    Remember(entry);
    auto now = SolidShapeOf(*entry.object);
    if (!now) continue;
    auto& held = obstacles_.shapes[i];
    // The object's pose changed but its solid shape did not, so version_ stays and no grid is
    // baked again.
    if (now->centre == held.centre && now->rotation == held.rotation && now->half == held.half) continue;
    held = *now;
    ++version_;
  }
}

// Looks for the grid of exactly this radius, else reuses the one unused for longest. With 0.4,
// 0.5, 0.6 and 0.7 asked for in turn, a request for 0.8 takes over the slot of 0.4. The returned
// reference is to such a slot, so a later call may bake other contents into it; use it right away
// rather than keep it.
const NavGrid& KitArena::Navigation(float radius) {
  Refresh();
  BakedGrid* pick = &grids_[0];
  for (auto& baked : grids_) {
    if (baked.radius == radius) {
      pick = &baked;
      break;
    }
    if (baked.usedAt < pick->usedAt) pick = &baked;
  }
  if (pick->version != version_ || pick->radius != radius) {
    pick->grid.Bake(obstacles_, radius);
    pick->version = version_;
    pick->radius = radius;
  }
  pick->usedAt = ++gridUses_;
  return pick->grid;
}

bool KitArena::TakePathSearch() {
  auto frame = engine_.clock().FrameCount();
  // The first ask in a new frame resets the count, so unused searches are not carried over.
  if (frame != searchFrame_) searchFrame_ = frame, searchesThisFrame_ = 0;
  if (searchesThisFrame_ >= kPathSearchesPerFrame) return false;
  ++searchesThisFrame_;
  return true;
}

std::shared_ptr<Material> KitArena::PlayerPaint(const std::shared_ptr<Material>& chosen) {
  if (chosen) return chosen;
  // Looked up on each call, so a shared material that turns up later takes over from the fallback.
  if (auto shared = engine_.assets().Find<Material>("PaintBall")) return shared;
  if (!playerFallback_) playerFallback_ = MakePaint("KitPaintball", {1, 0.55f, 0.1f, 1});
  return playerFallback_;
}

std::shared_ptr<Material> KitArena::EnemyPaint(const std::shared_ptr<Material>& chosen) {
  if (chosen) return chosen;
  if (!enemyFallback_) enemyFallback_ = MakePaint("KitEnemyPaint", {0.85f, 0.1f, 0.2f, 1});
  return enemyFallback_;
}

void KitArena::SetSplatCap(size_t cap) {
  // The cap holds for the quality it was set under, even before the first splat.
  splatQuality_ = engine_.Get<Application>().QualityLevel();
  splatCap_ = cap;
  DropSplatsBeyondCap();
}

void KitArena::DropSplatsBeyondCap() {
  if (splats_.size() <= splatCap_) return;
  // With 50 splats and a cap of 48 this is 2: the first two, the oldest, are destroyed and then
  // removed from the list. References already empty are skipped.
  auto beyond = static_cast<std::ptrdiff_t>(splats_.size() - splatCap_);
  for (auto it = splats_.begin(); it != splats_.begin() + beyond; ++it)
    if (auto* oldest = it->get()) engine_.world().Destroy(oldest);
  splats_.erase(splats_.begin(), splats_.begin() + beyond);
}

void KitArena::KeepSplat(SceneObject* splat) {
  // Splats destroyed elsewhere leave empty references; removed first, they do not use up the cap
  // and push out living ones.
  std::erase_if(splats_, [](const ObjectRef& s) { return !s; });
  splats_.emplace_back(splat);
  // A new graphics quality brings its own count; a cap set since holds until the next change.
  int quality = engine_.Get<Application>().QualityLevel();
  if (quality != splatQuality_) {
    splatQuality_ = quality;
    splatCap_ = static_cast<size_t>(QualityPresetFor(quality).maxSplats);
  }
  DropSplatsBeyondCap();
}

}  // namespace hf
