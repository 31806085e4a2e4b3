#pragma once
// The four points where the shooter kit calls into the game. The game installs
// its implementation when the engine boots; the kit finds it through the
// engine and never includes a game header. Without hooks the kit plays alone.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"

namespace hf {

class AudioSource;

class ShooterKitHooks {
 public:
  virtual ~ShooterKitHooks() = default;
  // Exactly once per enemy death.
  virtual void EnemyDied() = 0;
  // After every hit the player takes while vulnerable, with the hit points left.
  virtual void PlayerHit(float remainingHitPoints) = 0;
  // Once, when the player rig starts, with every sound source of the rig.
  virtual void PlayerStarted(const std::vector<AudioSource*>& sources) = 0;
  // Once, when the weapon handler starts and has handed out every weapon: the
  // slot to select, or none to keep the kit's default weapon.
  virtual std::optional<int> WeaponSlotToSelect() = 0;
};

// The engine's place for the installed hooks.
class ShooterKitLink : public Service {
 public:
  explicit ShooterKitLink(Engine&) {}
  void Install(std::unique_ptr<ShooterKitHooks> hooks) { hooks_ = std::move(hooks); }
  ShooterKitHooks* hooks() const { return hooks_.get(); }

 private:
  std::unique_ptr<ShooterKitHooks> hooks_;
};

inline ShooterKitHooks* InstalledShooterKitHooks(Engine& engine) { return engine.Get<ShooterKitLink>().hooks(); }

}  // namespace hf
