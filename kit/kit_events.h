#pragma once
// What happens in a match, as plain events for whoever presents it (sounds,
// hit markers, damage flashes): listeners are called at once, on the main
// thread, inside the kit's own step. The latest event of each kind is also
// kept, with a count, for those who poll (and for tests).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.h"

namespace hf {

enum class KitEventKind : uint8_t {
  ShotFired,        // position: muzzle; direction: the shot's flight; byPlayer; slot (player's weapon, else 0)
  PaintballLanded,  // position: where it struck a wall, prop or the floor; direction: the surface normal
  EnemyHit,         // position: where the player's paintball struck; subject: the enemy
  PlayerHit,        // position: where it struck; direction: towards where the shot came from
  EnemyDied,        // position: the enemy's centre; subject: the enemy
  ReloadStarted,    // byPlayer; slot
  DryFire,          // the trigger pulled on an empty or reloading weapon; slot
};
inline constexpr int kKitEventKinds = 7;

struct KitEvent {
  KitEventKind kind = KitEventKind::ShotFired;
  Vec3 position{0, 0, 0};
  Vec3 direction{0, 0, 1};
  bool byPlayer = false;
  int slot = 0;
  SceneObject* subject = nullptr;  // valid during the call only
  double time = 0;                 // game time
};

class KitEvents : public Service {
 public:
  using Listener = std::function<void(const KitEvent&)>;
  explicit KitEvents(Engine& engine) : engine_(engine) {}

  // Returns a ticket for Unlisten.
  int Listen(Listener listener);
  void Unlisten(int ticket);
  void Raise(KitEvent event);

  int Count(KitEventKind kind) const { return counts_[static_cast<size_t>(kind)]; }
  // The latest of a kind; its time is negative when there has been none.
  const KitEvent& Last(KitEventKind kind) const { return last_[static_cast<size_t>(kind)]; }

 private:
  Engine& engine_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextTicket_ = 1;
  std::array<int, kKitEventKinds> counts_{};
  std::array<KitEvent, kKitEventKinds> last_ = [] {
    std::array<KitEvent, kKitEventKinds> none{};
    for (auto& e : none) e.time = -1;
    return none;
  }();
};

// Raises an event of `kind` now; the fields not given keep their defaults.
void RaiseKitEvent(Engine& engine, KitEventKind kind, const Vec3& position, const Vec3& direction = {0, 0, 1},
                   bool byPlayer = false, int slot = 0, SceneObject* subject = nullptr);

}  // namespace hf
