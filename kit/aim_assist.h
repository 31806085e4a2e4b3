#pragma once
// Aim help for thumbs and sticks: while the crosshair is over an enemy the
// look turns slower (so a swipe does not carry it off the target), and a
// target moving under the crosshair pulls the view a little along with it.
// Never for the mouse: the controls say when it applies (ControlState::aimAssist).
#include <vector>

#include "platform/core/types.h"

namespace hf {

struct AimAssistTuning {
  float slowdown = 0.45f;      // the look's share while over a target
  float marginDegrees = 1.5f;  // round the body's outline still counts as over it
  float follow = 0.35f;        // the share of the target's own turn across the view added each frame
  float maxPullDegreesPerSecond = 25;
};

// A target as the view sees it: its body's middle, half its width and height, and how it moves.
struct AimTarget {
  Vec3 centre{0, 0, 0};
  float radius = 0.5f;
  float halfHeight = 1;
  Vec3 velocity{0, 0, 0};
};

struct LookTurn {
  float yaw = 0;    // degrees, right
  float pitch = 0;  // degrees, down
};

// The first of `targets` (those the eye can see) under the crosshair, or none.
const AimTarget* TargetUnderCrosshair(const Vec3& eye, float yaw, float pitch, const std::vector<AimTarget>& targets,
                                      const AimAssistTuning& tuning = {});

// This frame's turn with the help applied: slowed over `target` (may be null), plus the pull of its motion.
LookTurn AssistedLook(const Vec3& eye, LookTurn turn, const AimTarget* target, float dt,
                      const AimAssistTuning& tuning = {});

}  // namespace hf
