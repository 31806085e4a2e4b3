/*
 * Checks that a Rotate component turns its object by one degree a frame about the world's
 * vertical, whatever the frame length or time scale. Each case boots the engine with its own step,
 * loads a tilted gun under a turned stand and compares the gun's world pose before and after a run
 * of frames. The last test covers an inactive object.
 */
#include "presentation/rotate.h"

#include <ostream>

#include "support/engine_fixture.h"

namespace hf::test {
namespace {

struct SpinCase {
  const char* name;
  double stepSeconds;
  float timeScale;
  int frames;
  float degrees;
  friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
};

// A tilted child of a turned, moved parent: the turn must be about the world's
// vertical through the object itself, not about its own or its parent's axes.
class Spinning : public EngineFixture, public testing::WithParamInterface<SpinCase> {
 protected:
  // The step length is applied by booting again, so the scene is loaded and the gun looked up only
  // after that Boot.
  void SetUp() override {
    EngineFixture::SetUp();
    auto options = Options();
    options.stepSeconds = GetParam().stepSeconds;
    Boot(options);
    Scene(R"({"objects": [{"name": "Stand", "position": [5, 0, -3], "rotation": [0, 0, 40], "children": [
        {"name": "Gun", "position": [2, 1, 0], "rotation": [30, 10, 0], "components": [{"type": "Rotate"}]}]}]})");
    gun = world().FindByPath("Stand/Gun");
  }
  SceneObject* gun = nullptr;
};

TEST_P(Spinning, TurnsOneDegreePerFrameAboutTheWorldVerticalThroughItself) {
  engine().clock().SetTimeScale(GetParam().timeScale);
  const Vec3 position = gun->WorldPosition();
  const Quat start = gun->WorldRotation();
  Frames(GetParam().frames);
  // Multiplying from the left turns about the world's axis; from the right it would be the gun's
  // own tilted axis.
  const Quat expected = glm::angleAxis(glm::radians(GetParam().degrees), Vec3(0, 1, 0)) * start;
  EXPECT_NEAR(glm::dot(gun->WorldRotation(), expected), 1.0f, 1e-6f);
  const Vec3 moved = gun->WorldPosition() - position;
  EXPECT_NEAR(glm::length(moved), 0, 1e-4f);
  // The angle turned, read back: 60 frames must not read as 59 or 61.
  const float turned = glm::degrees(glm::angle(gun->WorldRotation() * glm::inverse(start)));
  EXPECT_NEAR(turned, GetParam().degrees, 0.05f);
}

// The first two cases both last one second yet turn 60 and 30 degrees, so frames count and not
// time. Paused and SlowMotion turn as far as full speed does.
INSTANTIATE_TEST_SUITE_P(Rates, Spinning,
                         testing::Values(SpinCase{"SixtyFramesASecond", 1.0 / 60, 1, 60, 60},
                                         SpinCase{"ThirtyFramesASecond", 1.0 / 30, 1, 30, 30},
                                         SpinCase{"Paused", 1.0 / 60, 0, 60, 60},
                                         SpinCase{"SlowMotion", 1.0 / 60, 0.25f, 60, 60}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EngineFixture, AnInactiveRotateDoesNotTurn) {
  Scene(R"({"objects": [{"name": "Gun", "active": false, "components": [{"type": "Rotate"}]}]})");
  Frames(60);
  EXPECT_EQ(world().FindByPath("Gun")->transform().localRotation, Quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace hf::test
