/*
 * Turns the object one degree per frame about its own position, so a full turn takes 360 frames.
 */
#include "presentation/rotate.h"

namespace hf {

HF_DEFINE_COMPONENT(Rotate)
void Rotate::Reflect(TypeBuilder<Rotate>&) {}

namespace {
constexpr float kDegreesPerFrame = 1;
const Vec3 kWorldUp{0, 1, 0};
}  // namespace

void Rotate::Update() { gameObject().RotateAround(gameObject().WorldPosition(), kWorldUp, kDegreesPerFrame); }

}  // namespace hf
