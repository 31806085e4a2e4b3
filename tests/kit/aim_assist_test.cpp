// Aim help: the look slows over an enemy and follows a moving one, for touch
// and gamepads only, and the player can turn it off.
#include "kit/aim_assist.h"

#include "kit/aim.h"
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/recording_hooks.h"
#include "platform/input/input_state.h"

namespace hf::test {
namespace {

// The rig turned 12 degrees left of an enemy 6 m ahead that stands still and never fires.
constexpr const char* kRange = R"({"objects": [
  {"name": "FPSMain", "rotation": [0, -12, 0],
   "components": [{"type": "FpsPlayer", "fields": {"Invulnerable": true}}, {"type": "FpsMovement"}], "children": [
    {"name": "Camera", "position": [0, 1.7, 0], "components": [{"type": "Camera"}]}]},
  {"name": "Enemy", "position": [0, 1, 6], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy",
   "fields": {"SightRange": 0, "HearingRange": 0, "RepositionSeconds": 0}}]}]})";

enum class Hand { Mouse, Gamepad };

struct SweepCase {
  const char* name;
  Hand hand;
  bool assistOn;
  bool slowed;
};

class AimHelp : public KitFixture, public ::testing::WithParamInterface<SweepCase> {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    Scene(kRange);
    Frames(1);
  }
  float Yaw() { return YawOf(world().FindByPath("FPSMain")->WorldRotation()); }
};

// The same steady turn of 1.5 degrees a frame (the mouse's counts, or the stick held at half), from 12 degrees
// left of the enemy to 12 degrees right: frames taken, against the 16 of a turn with no help.
TEST_P(AimHelp, SlowsTheLookAcrossAnEnemyOnlyWhereItShould) {
  const auto& c = GetParam();
  auto& input = engine().Get<InputState>();
  auto& controls = engine().Get<ControlInput>();
  LookSettings look = controls.Look();
  look.aimAssist = c.assistOn;
  controls.SetLookSettings(look);
  if (c.hand == Hand::Mouse) input.SetPointerCaptured(true);
  if (c.hand == Hand::Gamepad) input.SetPad(PadAxis::RightX, 0.5f);
  int frames = 0;
  while (Yaw() < 12 && frames < 200) {
    if (c.hand == Hand::Mouse) input.AddMouseMotion({10, 0});
    Frames(1);
    ++frames;
  }
  if (c.slowed)
    EXPECT_GE(frames, 19) << "no slower over the enemy";
  else
    EXPECT_LE(frames, 17) << "slowed without help";
}

INSTANTIATE_TEST_SUITE_P(Cases, AimHelp,
                         ::testing::Values(SweepCase{"GamepadWithHelp", Hand::Gamepad, true, true},
                                           SweepCase{"GamepadHelpOff", Hand::Gamepad, false, false},
                                           SweepCase{"MouseNeverHelped", Hand::Mouse, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Over a target moving across the view, holding still still follows it a little; no target, no turn.
TEST(AimAssist, PullsTowardAMovingTargetAndLeavesEmptyViewAlone) {
  Vec3 eye{0, 1.7f, 0};
  std::vector<AimTarget> targets{{{0, 1.2f, 8}, 0.5f, 1, {3, 0, 0}}};
  const auto* target = TargetUnderCrosshair(eye, 0, 3.6f, targets);
  ASSERT_NE(target, nullptr);
  auto still = AssistedLook(eye, {0, 0}, target, 1 / 60.0f);
  EXPECT_GT(still.yaw, 0.05f);  // to the right, after it
  EXPECT_LT(still.yaw, 25 / 60.0f + 1e-4f);
  EXPECT_EQ(TargetUnderCrosshair(eye, 30, 0, targets), nullptr);
  auto free = AssistedLook(eye, {2, 1}, nullptr, 1 / 60.0f);
  EXPECT_EQ(free.yaw, 2);
  EXPECT_EQ(free.pitch, 1);
}

}  // namespace
}  // namespace hf::test
