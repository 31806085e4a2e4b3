#pragma once
// The mark a paintball leaves: a flattened sphere of its paint lying on the
// surface it hit, gone after a few seconds of game time. The arena keeps only
// the newest few (KitArena), so a long fight stays cheap to draw.
#include <memory>

#include "platform/core/reflection.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace hf {

class PaintSplat : public Component {
  HF_COMPONENT(PaintSplat)
 public:
  float Lifetime = 4;

  void Update() override;

 private:
  float age_ = 0;
};

// The surface a splat lies on at its point: its outward normal and, when it is
// curved, its radius and the axis it curves round (zero: round every way).
struct SplatSurface {
  Vec3 normal{0, 1, 0};
  float curveRadius = 0;
  Vec3 curveAxis{0, 0, 0};
};

// A splat at `point`, lying on the surface: flat against a flat one, wrapped
// round a curved one (a row of narrow strips, each touching the curve) so no
// part stands off in the air. `stuckTo` (may be null) carries it along, as an
// enemy carries the paint on its body.
SceneObject* SpawnPaintSplat(Engine& engine, const Vec3& point, const SplatSurface& surface,
                             std::shared_ptr<Material> paint, SceneObject* stuckTo);
SceneObject* SpawnPaintSplat(Engine& engine, const Vec3& point, const Vec3& normal, std::shared_ptr<Material> paint,
                             SceneObject* stuckTo);

}  // namespace hf
