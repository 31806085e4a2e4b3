#pragma once
// A paintball in flight: a small sphere of the shooter's paint moving on game
// time. Each frame it sweeps its path against the arena and its targets (the
// enemies for the player's balls, the player for the enemies'); the first thing
// it meets takes the damage or the splat, and the ball is gone.
#include <memory>

#include "platform/core/reflection.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace hf {

struct PaintballShot {
  Vec3 origin{0, 0, 0};
  Vec3 velocity{0, 0, 30};
  float damage = 10;
  float radius = 0.06f;
  bool fromPlayer = true;
  std::shared_ptr<Material> material;  // the paint; the ball and its splat show it
};

class Paintball : public Component {
  HF_COMPONENT(Paintball)
 public:
  Vec3 Velocity{0, 0, 30};
  float Damage = 10;
  float Radius = 0.06f;
  bool FromPlayer = true;
  float Gravity = 2;
  float Lifetime = 3;  // seconds of flight before it is dropped unseen

  void Update() override;

 private:
  float age_ = 0;
};

Paintball* SpawnPaintball(Engine& engine, const PaintballShot& shot);

}  // namespace hf
