/*
 * Loads scenes from JSON text and checks both the failures and the objects that result. Bad scenes
 * must raise a SceneError that names the source and the fault and leaves the world empty. Good
 * scenes are then examined through path lookups: references and click handlers, copies with their
 * variables, and positions. The last test loads the game's own scene files from the asset folder.
 */
#include <gtest/gtest.h>

#include "lifecycle_probe.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class SceneFileTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterType<LifecycleProbe>();
    EngineFixture::SetUp();
  }
};

struct BadScene {
  const char* what;
  const char* json;
  // One text the message must contain. Two cases share the same JSON, so that the misspelt key and
  // the object's name are each checked.
  const char* mustMention;
};

class BadSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, FailsWithAMessageNamingTheFault) {
  try {
    Scene(GetParam().json);
    // FAIL returns from the test at once, so the check for an empty world below runs only after a
    // SceneError was caught.
    FAIL() << "loaded a bad scene: " << GetParam().what;
  } catch (const SceneError& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("test-scene"), std::string::npos) << msg;
    EXPECT_NE(msg.find(GetParam().mustMention), std::string::npos) << msg;
  }
  EXPECT_TRUE(world().Objects().empty()) << "a failed load leaves nothing behind";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, BadSceneTest,
    ::testing::Values(
        BadScene{"wrong field", R"({"objects": [{"name": "P", "components": [{"type": "LifecycleProbe", "fields": {"tga": "x"}}]}]})", "tga"},
        BadScene{"field names the object", R"({"objects": [{"name": "P", "components": [{"type": "LifecycleProbe", "fields": {"tga": "x"}}]}]})", "object P"},
        BadScene{"unknown class", R"({"objects": [{"name": "P", "components": [{"type": "NoSuchThing"}]}]})", "NoSuchThing"},
        BadScene{"wrong type", R"({"objects": [{"name": "P", "components": [{"type": "LifecycleProbe", "fields": {"counter": "x"}}]}]})", "counter"},
        BadScene{"unknown handler", R"({"objects": [{"name": "P", "components": [{"type": "LifecycleProbe"}, {"type": "Button", "onClick": [{"handler": "LifecycleProbe.Nope"}]}]}]})", "Nope"},
        BadScene{"bad path", R"({"objects": [{"name": "P", "components": [{"type": "Canvas", "fields": {"worldCamera": "Missing/Camera"}}]}]})", "Missing/Camera"},
        BadScene{"not json", R"({"objects": [)", "parse"}));
// clang-format on

TEST_F(SceneFileTest, ReferencesAndBindingsResolveByPath) {
  // The button's target, Logic, comes later in the file than the button, so bindings can only be
  // resolved once all the objects exist.
  Scene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "Text", "fields": {"text": "hello"}}]},
      {"name": "Go", "components": [{"type": "Image"}, {"type": "Button",
         "onClick": [{"handler": "LifecycleProbe.Bump", "target": "Logic"}]}]}]},
    {"name": "Logic", "components": [{"type": "LifecycleProbe"}]}]})");
  auto* button = world().FindByPath("Canvas/Go")->GetComponent<Button>();
  auto* probe = world().FindByPath("Logic")->GetComponent<LifecycleProbe>();
  // The click must travel through the handler's name to Bump on the target object, which raises
  // the counter from 0 to 1.
  button->Click();
  EXPECT_EQ(probe->counter, 1);
  EXPECT_EQ(world().FindByPath("Canvas/Label")->GetComponent<Text>()->text, "hello");
}

TEST_F(SceneFileTest, CopiesExpandWithPerCopyVariables) {
  // Each level takes the entry of "enemies" at its own place, so the three levels get 1, 2 and 2
  // enemies. "{n}" counts from 1, and inside the inner copies it is the enemy's number, not the
  // level's: the second level holds Enemy1 and Enemy2.
  Scene(R"({"objects": [{"name": "Levels", "children": [
      {"copies": 3, "vars": {"enemies": [1, 2, 2]}, "name": "Level{n}", "children": [
         {"copies": "{enemies}", "name": "Enemy{n}"}]}]}]})");
  auto* levels = world().FindByPath("Levels");
  ASSERT_EQ(levels->Children().size(), 3u);
  EXPECT_EQ(levels->Children()[2]->Name(), "Level3");
  EXPECT_EQ(levels->Children()[0]->Children().size(), 1u);
  EXPECT_EQ(levels->Children()[2]->Children().size(), 2u);
  EXPECT_NE(world().FindByPath("Levels/Level2/Enemy2"), nullptr);
}

TEST_F(SceneFileTest, CopiesTakeTheirPositionFromVariablesAndStep) {
  // The step is added once for each copy after the first, on top of the substituted position.
  // Stepped1 stays at (4, 1, 0); Stepped2 takes x = -2 and z = 0 + 3, giving (-2, 1, 3).
  Scene(R"({"objects": [{"name": "Spots", "children": [
      {"copies": 2, "vars": {"x": [4, -2]}, "name": "Var{n}", "position": ["{x}", 1, 0]},
      {"copies": 2, "vars": {"x": [4, -2]}, "name": "Stepped{n}", "position": ["{x}", 1, 0], "step": [0, 0, 3]}]}]})");
  EXPECT_EQ(world().FindByPath("Spots/Var2")->transform().localPosition, Vec3(-2, 1, 0));
  EXPECT_EQ(world().FindByPath("Spots/Stepped1")->transform().localPosition, Vec3(4, 1, 0));
  EXPECT_EQ(world().FindByPath("Spots/Stepped2")->transform().localPosition, Vec3(-2, 1, 3));
}

TEST_F(SceneFileTest, GameScenesLoad) {
  for (const char* name : {"Loading", "MainMenu", "GamePlay"}) {
    // A scene with no file in the asset folder is passed over, so this test covers only the scenes
    // that are there.
    if (!std::filesystem::exists(AssetDir() / "scenes" / (std::string(name) + ".json"))) continue;
    EXPECT_NO_THROW(LoadScene(name)) << name;
  }
}

}  // namespace
}  // namespace hf::test
