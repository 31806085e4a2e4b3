// Scene files that are too deep or hold values of the wrong JSON type fail
// with a SceneError naming the file, the object and the key, and leave nothing
// behind; a deep file is refused before anything walks it.
#include <gtest/gtest.h>

#include <fstream>

#include "lifecycle_probe.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Turns a scene that must not load into the message it failed with, which the suites below then
// search. LifecycleProbe is registered so that scenes may name it as a component, and a failure
// comes from the depth or value under test rather than from an unknown type.
class SceneFileLimitsTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterType<LifecycleProbe>();
    EngineFixture::SetUp();
  }
  // The SceneError's message; fails the test when the scene loads.
  std::string LoadError(const std::string& json) {
    // Handlers are tried in order, so the one for SceneError stands before the general one.
    // Another exception type counts as a failure however good its text, because callers are
    // promised a SceneError.
    try {
      Scene(json);
    } catch (const SceneError& e) {
      // A fatal ASSERT returns without a value and would not compile in a function that returns a
      // string. EXPECT records the failure and still lets the message reach the caller.
      EXPECT_TRUE(world().Objects().empty()) << "a failed load leaves nothing behind";
      return e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "escaped as a raw exception: " << e.what();
      return {};
    }
    // The empty string returned after this also fails the caller's searches, so a scene that loads
    // cannot pass by accident.
    ADD_FAILURE() << "the scene loaded";
    return {};
  }
};

// {"objects": [{"name": "Deep", "components": [{"type": "LifecycleProbe", "fields": {"tag": [[[...]]]}}]}]}
std::string NestedArraysInAField(int depth) {
  // A depth of 3 puts [[[]]] where the tag's text belongs. The brackets balance, so the file is
  // well-formed JSON and depth is what must stop it.
  return R"({"objects": [{"name": "Deep", "components": [{"type": "LifecycleProbe", "fields": {"tag": )" +
         std::string(depth, '[') + std::string(depth, ']') + "}}]}]}";
}

std::string NestedChildren(int depth) {
  std::string json = R"({"objects": [)";
  // Each turn opens one object and its child list, and the second loop closes them from the inside
  // out. The result holds exactly depth objects, the innermost with an empty list.
  for (int i = 0; i < depth; ++i) json += R"({"name": "L", "children": [)";
  for (int i = 0; i < depth; ++i) json += "]}";
  return json + "]}";
}

// The same, inside a copied object whose variables are substituted at every level.
std::string NestedArraysInACopy(int depth) {
  return R"({"objects": [{"copies": 2, "vars": {"v": [1, 2]}, "name": "C{n}", "position": )" + std::string(depth, '[') +
         std::string(depth, ']') + "}]}";
}

// A scene and a phrase its error must hold. Only the name is printed, since the test framework
// would otherwise put tens of thousands of brackets into its output.
struct DeepCase {
  const char* name;
  std::string json;
  const char* mustMention;
  friend std::ostream& operator<<(std::ostream& out, const DeepCase& c) { return out << c.name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one EngineFixture already supplies.
class DeepSceneTest : public SceneFileLimitsTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(DeepSceneTest, IsRefusedWithAMessage) {
  std::string message = LoadError(GetParam().json);
  EXPECT_NE(message.find("test-scene"), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().mustMention), std::string::npos) << message;
}

// The phrase "nest deeper than" is loose enough for any depth limit's message. Forty children are
// few enough to reach the limit on objects, so that case demands its exact wording and number.
INSTANTIATE_TEST_SUITE_P(
    Files, DeepSceneTest,
    ::testing::Values(DeepCase{"TenThousandNestedArrays", NestedArraysInAField(10000), "nest deeper than"},
                      DeepCase{"TenThousandNestedArraysInACopy", NestedArraysInACopy(10000), "nest deeper than"},
                      DeepCase{"TenThousandNestedChildren", NestedChildren(10000), "nest deeper than"},
                      DeepCase{"FortyNestedChildren", NestedChildren(40), "objects nest deeper than 32"}),
    [](const auto& p) { return std::string(p.param.name); });

// The other side of the boundary: 32 levels are accepted, so a check that refused the limit itself
// would fail here.
TEST_F(SceneFileLimitsTest, ChildrenUpToTheLimitLoad) {
  Scene(NestedChildren(32));
  EXPECT_EQ(world().Objects().size(), 32u);
}

// A faulty object list and the words its error must hold. The object is named by its path from the
// root, as in "object P/C". Where a copy's own name or placement is at fault, the parent Row is
// named instead.
struct TypeCase {
  const char* name;
  const char* objects;  // the "objects" list
  std::vector<const char*> mustMention;
  friend std::ostream& operator<<(std::ostream& out, const TypeCase& c) { return out << c.name; }
};

class WrongTypeTest : public SceneFileLimitsTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(WrongTypeTest, NamesFileObjectAndKey) {
  std::string message = LoadError(std::string(R"({"objects": )") + GetParam().objects + "}");
  EXPECT_NE(message.find("test-scene"), std::string::npos) << message;
  for (const char* word : GetParam().mustMention) EXPECT_NE(message.find(word), std::string::npos) << message;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, WrongTypeTest,
    ::testing::Values(
        TypeCase{"ActiveIsText", R"([{"name": "P", "active": "yes"}])", {"object P", "active"}},
        TypeCase{"SurviveIsANumber", R"([{"name": "P", "surviveSceneLoads": 1}])", {"object P", "surviveSceneLoads"}},
        TypeCase{"EnabledIsANumber", R"([{"name": "P", "components": [{"type": "LifecycleProbe", "enabled": 1}]}])",
                 {"object P", "LifecycleProbe", "enabled"}},
        TypeCase{"ChildrenIsANumber", R"([{"name": "P", "children": 5}])", {"object P", "children"}},
        TypeCase{"ComponentsIsAnObject", R"([{"name": "P", "components": {"type": "Text"}}])", {"object P", "components"}},
        TypeCase{"FieldIntTooLarge", R"([{"name": "P", "components": [{"type": "LifecycleProbe", "fields": {"counter": 99999999999}}]}])",
                 {"object P", "LifecycleProbe", "counter"}},
        TypeCase{"HandlerIsANumber", R"([{"name": "P", "components": [{"type": "LifecycleProbe"}, {"type": "Button", "onClick": [{"handler": 5}]}]}])",
                 {"object P", "Button", "handler"}},
        TypeCase{"ClickEntryIsText", R"([{"name": "P", "components": [{"type": "Button", "onClick": ["LifecycleProbe.Bump"]}]}])",
                 {"object P", "Button", "handler"}},
        TypeCase{"TargetIsANumber", R"([{"name": "P", "components": [{"type": "LifecycleProbe"}, {"type": "Button", "onClick": [{"handler": "LifecycleProbe.Bump", "target": 3}]}]}])",
                 {"object P", "Button", "target"}},
        TypeCase{"StepHoldsText", R"([{"name": "Row", "children": [{"copies": 2, "name": "C{n}", "step": ["a", 0]}]}])",
                 {"object Row", "step"}},
        TypeCase{"VarsIsAList", R"([{"name": "Row", "children": [{"copies": 2, "name": "C{n}", "vars": [1, 2]}]}])",
                 {"object Row", "vars"}},
        TypeCase{"NameBecomesANumber", R"([{"name": "Row", "children": [{"copies": 2, "name": "{n}"}]}])",
                 {"object Row", "name"}},
        TypeCase{"TooManyCopies", R"([{"copies": 100000000, "name": "C{n}"}])", {"copies"}},
        TypeCase{"CopiesInsideCopies", R"([{"copies": 1000, "name": "A{n}", "children": [{"copies": 1000, "name": "B{n}"}]}])",
                 {"object A20", "more than 20000 objects"}},
        TypeCase{"UnknownKeyInACopy", R"([{"copies": 2, "name": "C{n}", "colour": 1}])", {"object C{n}", "colour"}},
        // Numbers no double holds stop the parser itself; the message still names where.
        TypeCase{"NumberBeyondADouble", R"([{"name": "P", "components": [{"type": "LifecycleProbe", "fields": {"counter": 1e400}}]}])",
                 {"object P", "field \"components[0].fields.counter\"", "1e400 is out of range", "line 1"}},
        TypeCase{"NegativeBeyondInAChild", R"([{"name": "P", "children": [{"name": "C",
                   "position": [0, -1e400]}]}])", {"object P/C", "field \"position[1]\"", "-1e400", "line 2"}},
        TypeCase{"BeyondBeforeAnyName", R"([{"position": [1e999], "name": "Late"}])",
                 {"field \"objects[0].position[0]\"", "1e999"}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST_F(SceneFileLimitsTest, AFaultInAnIncludedFragmentNamesTheFragment) {
  auto dir = FreshDir("scene-include");
  std::ofstream(dir / "part.json") << R"({"objects": [{"name": "Inner", "active": "no"}]})";
  try {
    // The include is looked up in the folder passed last. The outer text is called "main", so
    // finding part.json in the message shows that the fault was traced to the fragment, while the
    // object path still runs through both files.
    LoadSceneText(engine(), R"({"objects": [{"name": "Outer", "children": [{"include": "part.json"}]}]})", "main", dir);
    FAIL() << "the scene loaded";
  } catch (const SceneError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("part.json"), std::string::npos) << message;
    EXPECT_NE(message.find("object Outer/Inner"), std::string::npos) << message;
    EXPECT_NE(message.find("active"), std::string::npos) << message;
  }
}

TEST_F(SceneFileLimitsTest, InsertedTextIsNotSubstitutedAgain) {
  // Each copy's name holds the text of "a", which itself reads "{b}": it stays as written.
  Scene(R"({"objects": [{"copies": 1, "vars": {"a": ["{b}"], "b": ["x"]}, "name": "N{a}",
             "components": [{"type": "LifecycleProbe", "fields": {"tag": "{a}{b}{unknown}"}}]}]})");
  // Substitution is a single pass: N{a} becomes N{b} and stops there, where a second pass would
  // give Nx. In the tag, {a} gives {b}, {b} gives x, and {unknown} stays because no variable has
  // that name.
  SceneObject* object = world().FindByPath("N{b}");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<LifecycleProbe>()->tag, "{b}x{unknown}");
}

}  // namespace
}  // namespace hf::test
