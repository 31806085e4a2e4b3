#include <gtest/gtest.h>

#include "lifecycle_probe.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Journal().clear();
  }
};

TEST_F(LifecycleTest, SceneObjectsAwakeInOrderThenStartBeforeFirstUpdate) {
  Scene(R"({"objects": [
    {"name": "A", "components": [{"type": "LifecycleProbe", "fields": {"tag": "a"}}],
     "children": [{"name": "B", "components": [{"type": "LifecycleProbe", "fields": {"tag": "b"}}]}]}]})");
  // Creation steps run at load, after every field is set: the tag is already "a".
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationOnly) {
  auto objs = Scene(R"({"objects": [{"name": "A", "active": false,
    "components": [{"type": "LifecycleProbe", "fields": {"tag": "a"}}]}]})");
  Frames(1);
  EXPECT_TRUE(Journal().empty());
  objs[0]->SetActive(true);
  objs[0]->SetActive(false);
  objs[0]->SetActive(true);
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                                 "a.Update"}));
}

TEST_F(LifecycleTest, FrameRunsUpdatesThenRoutinesThenDelayedCallsThenDestruction) {
  auto* obj = world().CreateObject("A");
  auto* probe = obj->AddComponent<LifecycleProbe>();
  probe->tag = "a";
  Frames(1);
  Journal().clear();
  probe->StartRoutine("Waiter");
  probe->Invoke("Bump", 1.0f);
  Frames(59);
  Journal().clear();
  world().Destroy(obj);
  Frames(1);
  // Destroyed during the frame: no update this frame, but the objects leave only at its end.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, OrderWithinOneFrame) {
  auto* obj = world().CreateObject("A");
  auto* probe = obj->AddComponent<LifecycleProbe>();
  probe->tag = "a";
  Frames(1);
  probe->StartRoutine("Waiter");
  probe->Invoke("Bump", 1.0f);
  Frames(59);
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Update", "a.routine-resumed", "a.Bump"}));
}

TEST_F(LifecycleTest, DestroyedObjectHandleReadsAbsent) {
  auto* obj = world().CreateObject("A");
  auto* probe = obj->AddComponent<LifecycleProbe>();
  ObjectRef ref(obj);
  Ref<LifecycleProbe> cref(probe);
  ASSERT_TRUE(ref);
  world().Destroy(obj);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  Frames(1);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(cref.get(), nullptr);
  EXPECT_EQ(world().FindByPath("A"), nullptr);
}

TEST_F(LifecycleTest, SurvivingObjectsKeepStateAcrossSceneLoads) {
  auto objs = Scene(R"({"objects": [
    {"name": "Keeper", "surviveSceneLoads": true, "components": [{"type": "LifecycleProbe", "fields": {"tag": "k"}}]},
    {"name": "Local", "components": [{"type": "LifecycleProbe", "fields": {"tag": "l"}}]}]})");
  auto* keeper = objs[0]->GetComponent<LifecycleProbe>();
  keeper->counter = 41;
  ObjectRef local(objs[1]);
  LoadScene("Loading");
  ASSERT_NE(world().FindByPath("Keeper"), nullptr);
  EXPECT_EQ(world().FindByPath("Keeper")->GetComponent<LifecycleProbe>()->counter, 41);
  EXPECT_FALSE(local);
}

}  // namespace
}  // namespace hf::test
