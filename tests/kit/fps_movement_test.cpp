// The player rig's movement component: controls in, pose out.
#include "kit/fps_movement.h"

#include "kit/aim.h"
#include "kit/fps_player.h"
#include "kit/recording_hooks.h"
#include "platform/input/input_state.h"

namespace hf::test {
namespace {

// A rig turned 90 degrees (facing +X) with a wall 3 m ahead of it.
constexpr const char* kRig = R"({"objects": [
  {"name": "FPSMain", "position": [0, 0, 0], "rotation": [0, 90, 0],
   "components": [{"type": "FpsPlayer"}, {"type": "FpsMovement"}], "children": [
    {"name": "Camera", "position": [0, 1.7, 0], "components": [{"type": "Camera"}]}]},
  {"name": "Wall", "position": [3.5, 1.5, 0], "scale": [1, 3, 20], "components": [{"type": "MeshRenderer"}]}]})";

// The base SetUp has to run first, since the scene is loaded into the world it prepares. The
// helpers look objects up by path at each call and dereference the result, so they need the rig
// scene loaded.
class Movement : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    Scene(kRig);
  }
  SceneObject& Rig() { return *world().FindByPath("FPSMain"); }
  SceneObject& Head() { return *world().FindByPath("FPSMain/Camera"); }
  InputState& Input() { return engine().Get<InputState>(); }
};

// Compared exactly, not within a tolerance: 120 idle frames must not let rounding creep into the
// placed rotation or the head, which stays at the identity.
TEST_F(Movement, AloneTheRigKeepsItsPoseExactly) {
  Quat placed = Rig().transform().localRotation;
  Frames(120);
  EXPECT_EQ(Rig().WorldPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(Rig().transform().localRotation, placed);
  EXPECT_EQ(Head().transform().localRotation, Quat(1, 0, 0, 0));
}

// The rig faces +X, so W raises x and leaves z alone. 30 frames cover 2.5 m, and 60 more would
// pass the wall, whose near face is at 3.5 - 0.5 = 3; the rig stops 0.4 m short of it, at 2.6.
TEST_F(Movement, HoldingWWalksTheWayTheRigFacesUntilTheWall) {
  Input().SetKey(Key::W, true);
  Frames(30);
  EXPECT_NEAR(Rig().WorldPosition().x, 2.5f, 0.01f);
  EXPECT_NEAR(Rig().WorldPosition().z, 0, 1e-4f);
  Frames(60);
  EXPECT_NEAR(Rig().WorldPosition().x, 3 - 0.4f, 0.01f);
}

// Yaw goes to the rig and pitch to the camera below it, which is why the head is measured by
// turning its forward vector into world space. Downward pitch is positive here. The five further
// frames check that one motion is used up by one frame and not applied again.
TEST_F(Movement, TheMouseTurnsTheRigAndPitchesTheHead) {
  Input().SetPointerCaptured(true);
  Input().AddMouseMotion({100, -200});  // right, and down
  Frames(1);
  float sensitivity = ControlInput::kMouseDegreesPerCount;
  EXPECT_NEAR(YawOf(Rig().WorldRotation()), 90 + 100 * sensitivity, 1e-3f);
  EXPECT_NEAR(PitchOf(Head().WorldRotation() * Vec3(0, 0, 1)), 200 * sensitivity, 1e-3f);
  Frames(5);
  EXPECT_NEAR(YawOf(Rig().WorldRotation()), 90 + 100 * sensitivity, 1e-3f);
}

// The first frame lets the movement take its starting pose before the rig is moved from outside.
// Turned to 180 degrees it faces -Z, so 12 frames of walking take z from 7 to 6 and leave x at -5;
// a movement still holding its old pose would end up elsewhere.
TEST_F(Movement, ALevelPlacingTheRigIsTakenUp) {
  Frames(1);
  Rig().SetWorldPosition({-5, 0, 7});
  Rig().SetWorldRotation(YawRotation(180));
  Input().SetKey(Key::W, true);
  Frames(12);
  EXPECT_NEAR(Rig().WorldPosition().x, -5, 1e-3f);
  EXPECT_NEAR(Rig().WorldPosition().z, 6, 0.01f);
}

// With a time scale of 0 the frames still run, but neither the held key nor the 300 counts of
// mouse motion may reach the pose.
TEST_F(Movement, NothingMovesWhileTheGameIsPaused) {
  engine().clock().SetTimeScale(0);
  Input().SetKey(Key::W, true);
  Input().SetPointerCaptured(true);
  Input().AddMouseMotion({300, 0});
  Frames(30);
  EXPECT_EQ(Rig().WorldPosition(), Vec3(0, 0, 0));
  EXPECT_NEAR(YawOf(Rig().WorldRotation()), 90, 1e-3f);
}

// 500 damage is more than the player's 200 hit points, so the held key must move nothing.
TEST_F(Movement, AnOutPlayerNoLongerWalks) {
  Only<FpsPlayer>().TakeDamage(500);
  Input().SetKey(Key::W, true);
  Frames(30);
  EXPECT_EQ(Rig().WorldPosition(), Vec3(0, 0, 0));
}

// W stays held throughout. While driven, the backward command wins and the rig goes from x = 0 to
// -1; once driving stops, the same held key brings it back to 0 in another 12 frames.
TEST_F(Movement, ADrivenCommandReplacesTheControlsUntilStopped) {
  auto& movement = Only<FpsMovement>();
  MoveCommand back;
  back.forward = -1;
  movement.Drive(back);
  Input().SetKey(Key::W, true);
  Frames(12);
  EXPECT_NEAR(Rig().WorldPosition().x, -1, 0.01f);
  movement.StopDriving();
  Frames(12);
  EXPECT_NEAR(Rig().WorldPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace hf::test
