#include "kit/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace hf {

namespace {
// The grid never grows beyond this many cells a side (a 100 m arena at 0.5 m).
constexpr int kMaxCellsASide = 200;
// Bodies are this tall for the bake: what stands lower than a step is walked over.
constexpr float kBodyLow = 0.05f, kBodyHigh = 1.8f;
constexpr float kDiagonal = 1.41421356f;
// Open floor is kept round the obstacles, so a way round the outermost ones exists.
constexpr float kMargin = 4;
}  // namespace

void NavGrid::Bake(const CollisionWorld& world, float radius) {
  width_ = depth_ = 0;
  free_.clear();
  if (world.shapes.empty()) return;
  float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
  for (const auto& s : world.shapes) {
    minX = std::min(minX, s.bounds.min.x), maxX = std::max(maxX, s.bounds.max.x);
    minZ = std::min(minZ, s.bounds.min.z), maxZ = std::max(maxZ, s.bounds.max.z);
  }
  width_ = std::clamp(static_cast<int>(std::ceil((maxX - minX + 2 * kMargin) / kCellSize)), 1, kMaxCellsASide);
  depth_ = std::clamp(static_cast<int>(std::ceil((maxZ - minZ + 2 * kMargin) / kCellSize)), 1, kMaxCellsASide);
  originX_ = (minX + maxX) / 2 - static_cast<float>(width_) * kCellSize / 2;
  originZ_ = (minZ + maxZ) / 2 - static_cast<float>(depth_) * kCellSize / 2;
  auto cells = static_cast<size_t>(width_ * depth_);
  free_.assign(cells, 1);
  for (int cell = 0; cell < width_ * depth_; ++cell) {
    UprightBody body{CellCentre(cell), radius, world.floorY + kBodyLow, world.floorY + kBodyHigh};
    for (const auto& shape : world.shapes)
      if (PushOut(shape, body)) {
        free_[static_cast<size_t>(cell)] = 0;
        break;
      }
  }
  MarkRegions();
  cost_.assign(cells, 0);
  cameFrom_.assign(cells, -1);
  visitMark_.assign(cells, 0);
  visit_ = 0;
  open_.clear();
  open_.reserve(cells * 2);
  cells_.clear();
  cells_.reserve(cells);
}

// A flood over the four sides of each cell: a diagonal step needs both its sides free, so it joins nothing more.
void NavGrid::MarkRegions() {
  region_.assign(free_.size(), 0);
  std::vector<int> frontier;
  int next = 0;
  for (int seed = 0; seed < width_ * depth_; ++seed) {
    if (!CellFree(seed) || region_[static_cast<size_t>(seed)]) continue;
    region_[static_cast<size_t>(seed)] = ++next;
    frontier.assign(1, seed);
    while (!frontier.empty()) {
      int cell = frontier.back();
      frontier.pop_back();
      int x = cell % width_, z = cell / width_;
      const int around[4][2] = {{x - 1, z}, {x + 1, z}, {x, z - 1}, {x, z + 1}};
      for (auto [nx, nz] : around) {
        if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
        auto n = static_cast<size_t>(nz * width_ + nx);
        if (!free_[n] || region_[n]) continue;
        region_[n] = next;
        frontier.push_back(static_cast<int>(n));
      }
    }
  }
}

Vec3 NavGrid::OnGrid(const Vec3& at) const {
  // Half a cell inwards, because a point exactly on the far edge would floor to an index one past
  // the last cell.
  float inset = kCellSize * 0.5f;
  return {std::clamp(at.x, originX_ + inset, originX_ + static_cast<float>(width_) * kCellSize - inset), at.y,
          std::clamp(at.z, originZ_ + inset, originZ_ + static_cast<float>(depth_) * kCellSize - inset)};
}

Vec3 NavGrid::CellCentre(int cell) const {
  // Cells are numbered row by row along x: with a width of 56, cell 58 is x 2, z 1.
  int x = cell % width_, z = cell / width_;
  return {originX_ + (static_cast<float>(x) + 0.5f) * kCellSize, 0,
          originZ_ + (static_cast<float>(z) + 0.5f) * kCellSize};
}

int NavGrid::CellAt(const Vec3& at) const {
  if (Empty()) return -1;
  // floor, not a plain cast: a cast would turn -0.4 into 0 and put a point outside the grid into
  // its first cell.
  int x = static_cast<int>(std::floor((at.x - originX_) / kCellSize));
  int z = static_cast<int>(std::floor((at.z - originZ_) / kCellSize));
  if (x < 0 || z < 0 || x >= width_ || z >= depth_) return -1;
  return z * width_ + x;
}

bool NavGrid::Walkable(const Vec3& at) const {
  if (Empty()) return true;
  int cell = CellAt(at);
  return cell < 0 || CellFree(cell);
}

bool NavGrid::NearestWalkable(const Vec3& at, Vec3& out) const {
  if (Walkable(at)) {
    out = at;
    return true;
  }
  constexpr int kReach = 8;  // cells
  float best = 1e30f;
  int cx = static_cast<int>(std::floor((at.x - originX_) / kCellSize));
  int cz = static_cast<int>(std::floor((at.z - originZ_) / kCellSize));
  for (int dz = -kReach; dz <= kReach; ++dz)
    for (int dx = -kReach; dx <= kReach; ++dx) {
      int x = cx + dx, z = cz + dz;
      if (x < 0 || z < 0 || x >= width_ || z >= depth_ || !CellFree(z * width_ + x)) continue;
      // Squared distance in whole cells, enough for comparing; on a tie the cell scanned first
      // stays.
      float d = static_cast<float>(dx * dx + dz * dz);
      if (d < best) best = d, out = CellCentre(z * width_ + x);
    }
  return best < 1e30f;
}

bool NavGrid::WalkableLine(const Vec3& from, const Vec3& to) const {
  if (Empty()) return true;
  Vec3 d{to.x - from.x, 0, to.z - from.z};
  // Points lie at most a quarter metre apart: a 1 m line is cut in 4 and tested at 5 points, both
  // ends included. At least one part avoids dividing by zero when the ends coincide.
  int samples = std::max(1, static_cast<int>(std::ceil(glm::length(d) / (kCellSize * 0.5f))));
  for (int i = 0; i <= samples; ++i)
    if (!Walkable(from + d * (static_cast<float>(i) / static_cast<float>(samples)))) return false;
  return true;
}

bool NavGrid::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& out, size_t maxPoints) const {
  out.clear();
  if (maxPoints == 0) return false;
  Vec3 goal;
  if (Empty() || WalkableLine(from, to)) {
    out.push_back(to);
    return true;
  }
  // Ends off the grid are open floor: the search runs between their nearest cells on it.
  if (!NearestWalkable(OnGrid(to), goal)) return false;
  Vec3 start = OnGrid(from);
  if (!Walkable(start) && !NearestWalkable(start, start)) return false;
  int startCell = CellAt(start), goalCell = CellAt(goal);
  lastSearchCells_ = 0;
  if (startCell < 0 || goalCell < 0) return false;
  if (RegionOf(startCell) != RegionOf(goalCell)) return false;

  ++visit_;
  if (visit_ == 0) std::fill(visitMark_.begin(), visitMark_.end(), 0), visit_ = 1;
  open_.clear();
  // The octile distance: the exact cost over open ground with eight neighbours, so the search opens far fewer
  // cells than with the straight line, and no square root.
  const int goalX = goalCell % width_, goalZ = goalCell / width_;
  // Taken from the cell's column and row, which the search has at hand: a division per cell was a good part of it.
  auto heuristic = [&](int x, int z) {
    int dx = std::abs(x - goalX), dz = std::abs(z - goalZ);
    return (static_cast<float>(std::max(dx, dz)) + (kDiagonal - 1) * static_cast<float>(std::min(dx, dz))) * kCellSize;
  };
  auto open = [&](int cell, int x, int z, float cost, int parent) {
    auto c = static_cast<size_t>(cell);
    if (visitMark_[c] == visit_ && cost_[c] <= cost) return;
    visitMark_[c] = visit_;
    cost_[c] = cost;
    cameFrom_[c] = parent;
    open_.emplace_back(cost + heuristic(x, z), cell);
    std::push_heap(open_.begin(), open_.end(), std::greater<>());
  };
  open(startCell, startCell % width_, startCell / width_, 0, -1);
  bool found = false;
  int nearest = startCell;
  float nearestLeft = heuristic(startCell % width_, startCell / width_);
  while (!open_.empty() && lastSearchCells_ < kSearchBudget) {
    std::pop_heap(open_.begin(), open_.end(), std::greater<>());
    auto [score, cell] = open_.back();
    open_.pop_back();
    auto c = static_cast<size_t>(cell);
    int x = cell % width_, z = cell / width_;
    float left = heuristic(x, z);
    if (score > cost_[c] + left + 1e-4f) continue;  // a stale entry
    if (cell == goalCell) {
      found = true;
      break;
    }
    ++lastSearchCells_;
    if (left < nearestLeft) nearestLeft = left, nearest = cell;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dz) continue;
        int nx = x + dx, nz = z + dz;
        if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
        int next = nz * width_ + nx;
        // No cutting corners between two blocked cells.
        if (!CellFree(next) || !CellFree(z * width_ + nx) || !CellFree(nz * width_ + x)) continue;
        open(next, nx, nz, cost_[c] + (dx && dz ? kDiagonal : 1.0f) * kCellSize, cell);
      }
  }
  // Out of budget (the region says a way exists): as far as the search got toward the goal.
  if (!found && nearest == startCell) return false;
  int end = found ? goalCell : nearest;
  cells_.clear();
  for (int cell = end; cell >= 0; cell = cameFrom_[static_cast<size_t>(cell)]) cells_.push_back(cell);
  std::reverse(cells_.begin(), cells_.end());
  // Pull the path tight: from each corner, go straight as far along the cells as the line stays free.
  Vec3 at = from;
  size_t i = 0;
  while (i < cells_.size() && out.size() < maxPoints) {
    size_t furthest = i;
    for (size_t j = i + 1; j < cells_.size() && WalkableLine(at, CellCentre(cells_[j])); ++j) furthest = j;
    at = furthest + 1 == cells_.size() && found ? goal : CellCentre(cells_[furthest]);
    out.push_back(at);
    i = furthest + 1;
  }
  if (found && out.size() < maxPoints && Walkable(to) && WalkableLine(out.back(), to)) out.push_back(to);
  return true;
}

}  // namespace hf
