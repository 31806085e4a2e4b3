#pragma once
// What an enemy looks like: a paintball player built of primitives around
// the enemy's body (head with a mask, torso and cap in the team colour, arms,
// legs, a marker in hand), added beside an FpsEnemy. It walks with a stride
// that follows how fast the enemy really moves, and raises its gun while the
// enemy attacks. Paint splats that land on the enemy are pulled onto the
// figure and stay there. Looks only: the enemy's body (its capsule) is what
// paintballs and walls meet.
#include <limits>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/render/material.h"

namespace hf {

class KitEnemyFigure : public Component {
  HF_COMPONENT(KitEnemyFigure)
 public:
  std::shared_ptr<Material> TeamMaterial;  // torso and cap
  std::shared_ptr<Material> SkinMaterial;
  std::shared_ptr<Material> PantsMaterial;
  std::shared_ptr<Material> MaskMaterial;
  std::shared_ptr<Material> GunMaterial;
  // A pale ring behind each splat kept on the figure, so every paint shows on the dark kit.
  std::shared_ptr<Material> SplatRimMaterial;
  float StrideLength = 1.5f;  // metres of ground per full walk cycle
  float SwingDegrees = 34;    // legs' swing at a full walk

  void Start() override;
  void Update() override;

  // 0..1: how far the gun is raised.
  float Aim() const { return aim_; }
  // The walk cycle's angle, radians.
  float WalkPhase() const { return phase_; }

 private:
  void Build();
  // `stride` is the sine of the stride's phase.
  void Pose(float stride);
  void AdoptSplats();

  // A part's turn about one axis, worked out again only when its angle changes: the sines and cosines were much
  // of a figure's frame, and while it aims or stands most of the angles hold still.
  struct Turn {
    float degrees = std::numeric_limits<float>::quiet_NaN();
    Quat rotation{1, 0, 0, 0};
  };
  Turn hipLTurn_, hipRTurn_, shoulderLTurn_, shoulderLYaw_, shoulderRTurn_, gunTurn_;

  ObjectRef hipL_, hipR_, shoulderL_, shoulderR_, gun_, torso_;
  std::vector<ObjectRef> adopted_;
  Vec3 lastPosition_{0, 0, 0};
  bool havePosition_ = false;
  float phase_ = 0;
  float pace_ = 0;  // 0 standing .. 1 full walk, smoothed
  float aim_ = 0;
};

}  // namespace hf
