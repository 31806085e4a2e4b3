/*
 * Moves the player rig by one step a frame. Update and Look follow the same path: PickUpPose reads
 * the rig's pose into state_, StepMovement works out the next state from a command, and Apply
 * writes the differences to the scene and then stores that state. PickUpPose has to come before
 * the step, or a rig placed by other code would be pulled back to where state_ last had it.
 */
#include "kit/fps_movement.h"

#include <cmath>

#include "kit/aim.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/rig_head.h"
#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsMovement)
void FpsMovement::Reflect(TypeBuilder<FpsMovement>& t) {
  HF_FIELD(t, WalkSpeed);
  HF_FIELD(t, Gravity);
  HF_FIELD(t, JumpSpeed);
  HF_FIELD(t, MaxPitch);
  HF_FIELD(t, Head);
  HF_METHOD(t, Look);
}

// The body size comes from the FpsPlayer beside it, so collisions use the same capsule that hits
// do. Without one, radius and height stay as MoveTuning sets them.
MoveTuning FpsMovement::Tuning() const {
  MoveTuning tuning{WalkSpeed, Gravity, JumpSpeed, MaxPitch};
  if (auto* player = gameObject().GetComponent<FpsPlayer>()) {
    tuning.radius = player->BodyRadius;
    tuning.height = player->BodyHeight;
  }
  return tuning;
}

SceneObject& FpsMovement::HeadObject() { return Head ? *Head.get() : RigHead(gameObject()); }

void FpsMovement::Start() {
  state_.pitch = PitchOf(HeadObject().transform().localRotation * Vec3(0, 0, 1));
  PickUpPose();
}

// The level may have placed the rig since the last frame: its pose wins.
void FpsMovement::PickUpPose() {
  state_.position = gameObject().WorldPosition();
  Quat rotation = gameObject().WorldRotation();
  // The dot product is the cosine of half the angle between the two, so only a turn beyond about
  // 0.16 degrees counts as a new placement; below that the stored yaw is kept. The absolute value
  // is needed because a quaternion and its negative are the same rotation.
  if (std::abs(glm::dot(rotation, lastRotation_)) < 0.999999f) state_.yaw = YawOf(rotation);
  lastRotation_ = rotation;
}

void FpsMovement::Update() {
  float dt = engine().clock().DeltaTime();
  if (dt <= 0) return;
  PickUpPose();
  MoveCommand command;
  if (driven_) {
    command = *driven_;
  } else {
    auto controls = ReadPlayerControls(engine());
    command = controls.move;
    if (controls.aimAssist) Assist(command, dt);
  }
  auto* player = gameObject().GetComponent<FpsPlayer>();
  // Placed after the choice of command, so death also overrides a script's driving. The step
  // itself still runs.
  if (player && player->IsDead()) command = MoveCommand{};
  Apply(StepMovement(state_, command, Tuning(), engine().Get<KitArena>().Obstacles(), dt));
}

void FpsMovement::Look(float yawDegrees, float pitchDegrees) {
  PickUpPose();
  MoveCommand turn;
  turn.yawDelta = yawDegrees;
  turn.pitchDelta = pitchDegrees;
  // With a time step of 0 this is a turn and no walk. Update's pause check does not apply here, so
  // the view can be turned while game time stands still.
  Apply(StepMovement(state_, turn, Tuning(), engine().Get<KitArena>().Obstacles(), 0));
}

// Only what changed is written, so a rig left alone keeps its pose exactly.
void FpsMovement::Apply(const MoveState& next) {
  if (next.position != state_.position) gameObject().SetWorldPosition(next.position);
  if (next.yaw != state_.yaw) {
    gameObject().SetWorldRotation(YawRotation(next.yaw));
    // Read back so that the next PickUpPose sees no change; otherwise the rig's own turn would
    // pass for a placement from outside.
    lastRotation_ = gameObject().WorldRotation();
  }
  if (next.pitch != state_.pitch) {
    auto& head = HeadObject();
    // If the rig is its own head, writing the pitch would overwrite the yaw just set, so the pitch
    // lives in state_ alone.
    if (&head != &gameObject()) head.transform().localRotation = PitchRotation(next.pitch);
  }
  state_ = next;
}

// Over a living enemy the eye can see, the look slows and follows it a little (kit/aim_assist.h).
void FpsMovement::Assist(MoveCommand& command, float dt) {
  auto& arena = engine().Get<KitArena>();
  Vec3 eye = HeadObject().WorldPosition();
  targets_.clear();
  for (auto* enemy : arena.Enemies()) {
    if (enemy->IsDead()) continue;
    const auto& body = enemy->SteppedBody();
    Vec3 centre = (body.a + body.b) * 0.5f;
    if (!arena.Obstacles().ClearLine(eye, centre)) continue;
    // The third figure is half the capsule's full height: ends 1.0 apart with a radius of 0.4 give
    // 0.5 + 0.4 = 0.9.
    targets_.push_back({centre, body.radius, glm::distance(body.a, body.b) / 2 + body.radius, enemy->Velocity()});
  }
  auto* target = TargetUnderCrosshair(eye, state_.yaw, state_.pitch, targets_);
  auto turn = AssistedLook(eye, {command.yawDelta, command.pitchDelta}, target, dt);
  command.yawDelta = turn.yaw;
  command.pitchDelta = turn.pitch;
}

}  // namespace hf
