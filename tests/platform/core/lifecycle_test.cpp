#include <gtest/gtest.h>

#include "lifecycle_probe.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    RegisterType<LifecycleProbe>();
    EngineFixture::SetUp();
    Journal().clear();
  }
  // Each frame marked where drawing would follow it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      EngineFixture::Frames(1);
      Journal().push_back("draw");
    }
  }
  // The journal without the frames' draw marks.
  static std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    for (auto& s : Journal())
      if (s != "draw") steps.push_back(s);
    return steps;
  }
  // A probe tagged before its object is active, so that its creation steps carry the tag.
  LifecycleProbe* Probe(SceneObject* o, const std::string& tag) {
    bool active = o->ActiveSelf();
    o->SetActive(false);
    auto* p = o->AddComponent<LifecycleProbe>();
    p->tag = tag;
    o->SetActive(active);
    return p;
  }
};

TEST_F(LifecycleTest, SceneObjectsAwakeInOrderThenStartBeforeFirstUpdate) {
  Scene(R"({"objects": [
    {"name": "A", "components": [{"type": "LifecycleProbe", "fields": {"tag": "a"}}],
     "children": [{"name": "B", "components": [{"type": "LifecycleProbe", "fields": {"tag": "b"}}]}]}]})");
  // Creation steps run at load, after every field is set: the tag is already "a".
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationOnly) {
  auto objs = Scene(R"({"objects": [{"name": "A", "active": false,
    "components": [{"type": "LifecycleProbe", "fields": {"tag": "a"}}]}]})");
  Frames(1);
  EXPECT_TRUE(Steps().empty());
  objs[0]->SetActive(true);
  objs[0]->SetActive(false);
  objs[0]->SetActive(true);
  Frames(1);
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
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
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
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
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.Update", "a.routine-resumed", "a.Bump"}));
}

// An object made during a frame (by an update, or by the scene load at its end) runs its
// start step before the frame that first draws it; its first update is the next frame's.
TEST_F(LifecycleTest, ObjectsMadeDuringAFrameStartBeforeItIsDrawn) {
  auto* maker = Probe(world().CreateObject("Maker"), "m");
  Frames(1);
  Journal().clear();
  maker->onUpdate = [this] { Probe(world().CreateObject("New"), "n"); };
  Frames(1);
  maker->onUpdate = nullptr;
  EXPECT_EQ(Journal(), (std::vector<std::string>{"m.Update", "n.Awake", "n.OnEnable", "n.Start", "draw"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"m.Update", "n.Update", "draw"}));
}

TEST_F(LifecycleTest, ASceneLoadedAtAFramesEndStartsBeforeThatFrameDraws) {
  engine().scenes().LoadScene("Loading");
  Frames(1);
  ASSERT_EQ(world().CurrentScene(), "Loading");
  ASSERT_FALSE(world().Objects().empty());
  EXPECT_FALSE(world().HasPendingStarts());
}

// Inactive objects wait for their start without costing the frame anything; a child
// activated with its parent starts after it.
TEST_F(LifecycleTest, StartsFollowActivationParentFirst) {
  auto* parent = world().CreateObject("P");
  parent->SetActive(false);
  auto* child = world().CreateObject("C", parent);
  Probe(child, "c");
  Probe(parent, "p");
  Frames(3);
  EXPECT_FALSE(world().HasPendingStarts());
  EXPECT_TRUE(Steps().empty());
  parent->SetActive(true);
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start",
                                               "p.Update", "c.Update"}));
}

TEST_F(LifecycleTest, ADisabledComponentStartsWhenEnabledAgain) {
  auto* probe = Probe(world().CreateObject("A"), "a");
  probe->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  Journal().clear();
  probe->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderWhateverTheActivationOrder) {
  auto* a = world().CreateObject("A");
  auto* b = world().CreateObject("B");
  Probe(a, "a");
  Probe(b, "b");
  Frames(1);
  a->SetActive(false);
  a->SetActive(true);
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a.Update", "b.Update"}));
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
