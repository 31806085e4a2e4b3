#pragma once
// What happened in the match that the player should hear or see: shots,
// paintballs landing, hits, reloads. The kit's moving parts report here; the
// kit's sounds, display and weapon animation read it. Each event carries the
// game time it happened at, so a reader that was asleep (a hidden display)
// can tell a fresh event from a stale one.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/types.h"
#include "platform/engine/engine.h"

namespace hf {

// EnemyKilled: an enemy died; LowHealth: the player's hit points fell below the warning line.
enum class KitEventKind {
  PlayerShot,
  EnemyShot,
  SurfaceHit,
  EnemyHit,
  PlayerHit,
  Reload,
  EmptyClick,
  EnemyKilled,
  LowHealth
};

struct KitEvent {
  KitEventKind kind = KitEventKind::PlayerShot;
  Vec3 where{0, 0, 0};      // where it happened
  Vec3 direction{0, 0, 0};  // the shot's or paintball's direction of travel; zero when unknown
  bool byPlayer = false;    // the player's shot or paintball
  int slot = 0;             // the player's weapon slot, for shots
  double time = 0;          // game time
  uint64_t serial = 0;      // 1, 2, 3 ... in order of report
};

class KitFeedback : public Service {
 public:
  static constexpr size_t kKept = 128;

  explicit KitFeedback(Engine& engine) : engine_(engine) {}

  void Report(KitEvent event);
  // The events after `cursor` (oldest first), moving `cursor` past them. A
  // reader that fell more than kKept behind misses the oldest.
  std::vector<KitEvent> Since(uint64_t& cursor) const;
  // The same into `out` (cleared first), for a reader that keeps its buffer from frame to frame.
  void Since(uint64_t& cursor, std::vector<KitEvent>& out) const;
  uint64_t LastSerial() const { return serial_; }

 private:
  Engine& engine_;
  // The newest kKept, in a ring: the oldest at `oldest_`.
  std::array<KitEvent, kKept> events_{};
  size_t kept_ = 0, oldest_ = 0;
  uint64_t serial_ = 0;
};

// Shorthand for the kit's reporting code.
void ReportKitEvent(Engine& engine, KitEventKind kind, const Vec3& where, const Vec3& direction = {0, 0, 0},
                    bool byPlayer = false, int slot = 0);

}  // namespace hf
