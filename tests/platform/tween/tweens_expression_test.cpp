// The driver's `tweens Class.Field`, played from scripts on a small scene.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/driver/script_runner.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Element is active, so its SCALEONE action starts with the scene. Its ImagesToFade entry gives
// Fader's path from the root.
constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "children": [
  {"name": "Element", "scale": 0.3, "components": [{"type": "Image"},
    {"type": "UIActionManager", "fields": {"actionType": "SCALEONE", "ImagesToFade": ["Canvas/Fader"]}}]},
  {"name": "Fader", "components": [{"type": "Image"}]}]}]})";

class TweensExpression : public testing::Test {
 protected:
  void SetUp() override {
    assets_ = FreshDir("tween-assets");
    std::filesystem::create_directories(assets_ / "scenes");
    std::ofstream(assets_ / "scenes" / "Loading.json") << kScene;
  }
  // Plays the script with a fresh data directory. The tests rely on the result: 0 when the
  // expectations hold, 1 when a line fails, 2 when the script does not parse. The output is a
  // member, so runs within one test share it.
  int Run(const std::string& script) {
    SessionOptions session;
    session.dataDir = FreshDir("tween-data");
    session.assetDir = assets_;
    std::istringstream in(script);
    DriverOptions driver;
    driver.out = &out;
    return RunScript(session, in, "tweens-test", driver);
  }
  std::filesystem::path assets_;
  std::ostringstream out;
};

TEST_F(TweensExpression, CountsTheLiveTweensOnTheReferencedObject) {
  // The fade starts 2 s after activation and lasts 1 s: at 60 frames a second, frame 1 is before
  // it, frame 121 inside it and frame 181 after it.
  EXPECT_EQ(Run("frames 1\n"
                "expect tweens UIActionManager.ImagesToFade[0] == 0\n"
                "frames 120\n"
                "expect tweens UIActionManager.ImagesToFade[0] == 1\n"
                "frames 60\n"
                "expect tweens UIActionManager.ImagesToFade[0] == 0\n"),
            0)
      << out.str();
}

TEST_F(TweensExpression, AFieldThatIsNoObjectFailsTheLine) {
  // The path is well formed, so the line parses and fails only when it runs.
  EXPECT_EQ(Run("frames 1\nexpect tweens UIActionManager.Duration == 0\n"), 1) << out.str();
  EXPECT_NE(out.str().find("is not an object or a component"), std::string::npos) << out.str();
}

TEST_F(TweensExpression, AMissingOrMalformedPathIsAParseError) {
  EXPECT_EQ(Run("expect tweens == 0\n"), 2);
  EXPECT_EQ(Run("expect tweens UIActionManager == 0\n"), 2) << out.str();
}

}  // namespace
}  // namespace hf::test
