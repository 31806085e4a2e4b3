#pragma once
// Where an enemy can walk: a grid of square cells over the arena's ground,
// each free or blocked for a body of a given radius, baked from the obstacles
// (kit/collision_world.h). Paths are found on it with A* over the eight
// neighbours and pulled tight (waypoints only where the straight line would
// cross a blocked cell). The arenas are a few dozen fixed shapes on a flat
// floor, so a grid baked once per change is cheap, exact enough and needs no
// outside library; searching reuses buffers sized at the bake, so a path costs
// no allocation. The bake also numbers the connected regions of free cells, so
// a goal cut off from the start fails without a search, and a search opens at
// most kSearchBudget cells: one that runs out heads for the cell it reached
// nearest the goal, and the caller plans again from there.
#include <cstdint>
#include <vector>

#include "kit/collision_world.h"

namespace hf {

class NavGrid {
 public:
  static constexpr float kCellSize = 0.5f;
  static constexpr int kSearchBudget = 1500;

  // Covers the obstacles' ground footprint; with no obstacles there is no grid and every line is clear.
  void Bake(const CollisionWorld& world, float radius);
  bool Empty() const { return width_ == 0; }

  // Outside the grid is open floor.
  bool Walkable(const Vec3& at) const;
  // The centre of the nearest free cell to `at` (itself when free), searching a few metres round it.
  bool NearestWalkable(const Vec3& at, Vec3& out) const;
  // True when a body can walk straight from one point to the other.
  bool WalkableLine(const Vec3& from, const Vec3& to) const;
  // Waypoints from `from` to `to` (its last is `to`, or the nearest free cell to it), at most `maxPoints`.
  // False when there is no way. A way longer than the budget ends at the cell the search got nearest to.
  bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& out, size_t maxPoints) const;

  int CellCount() const { return width_ * depth_; }
  Vec3 CellCentre(int cell) const;
  bool CellFree(int cell) const { return free_[static_cast<size_t>(cell)] != 0; }
  int CellAt(const Vec3& at) const;  // -1 outside
  // The connected region a free cell belongs to (0 for a blocked one or outside); cells of one region reach each other.
  int RegionOf(int cell) const { return cell < 0 ? 0 : region_[static_cast<size_t>(cell)]; }
  // Cells the last search opened (for tests and benchmarks).
  int LastSearchCells() const { return lastSearchCells_; }

 private:
  // The nearest point of the grid's area.
  Vec3 OnGrid(const Vec3& at) const;
  void MarkRegions();

  float originX_ = 0, originZ_ = 0;
  int width_ = 0, depth_ = 0;
  std::vector<uint8_t> free_;
  std::vector<int> region_;
  // Search buffers, sized at the bake.
  mutable std::vector<float> cost_;
  mutable std::vector<int> cameFrom_;
  mutable std::vector<uint32_t> visitMark_;
  mutable uint32_t visit_ = 0;
  mutable std::vector<std::pair<float, int>> open_;
  mutable std::vector<int> cells_;
  mutable int lastSearchCells_ = 0;
};

}  // namespace hf
