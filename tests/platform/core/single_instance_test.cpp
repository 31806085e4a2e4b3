// The claim, find and make steps behind the game's run-long managers.
#include "platform/core/single_instance.h"

#include "platform/core/reflection.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Claims the instance in Awake, as the managers do; counts the set-ups only the instance does.
class SoleProbe : public Component {
  HF_COMPONENT(SoleProbe)
 public:
  // One slot for the whole process, shared by the tests. It reads as empty once the component it
  // refers to is destroyed.
  static Ref<SoleProbe> instance;
  static int setUps;
  void Awake() override {
    // ClaimOrDestroy returns true for the component that holds the slot afterwards. For a later
    // copy it returns false and destroys the copy's object, so anything after a failed claim must
    // not run.
    if (ClaimOrDestroy(instance, *this)) ++setUps;
  }
};

// Claims nothing itself: only found.
class FoundProbe : public Component {
  HF_COMPONENT(FoundProbe)
};

HF_DEFINE_COMPONENT(SoleProbe)
void SoleProbe::Reflect(TypeBuilder<SoleProbe>&) {}
Ref<SoleProbe> SoleProbe::instance;
int SoleProbe::setUps = 0;

HF_DEFINE_COMPONENT(FoundProbe)
void FoundProbe::Reflect(TypeBuilder<FoundProbe>&) {}

// Builds the text of a scene with one root object, which carries one component and has a child
// named "Part". OneObject("On", "FoundProbe") gives a root "On" with active true and a FoundProbe.
// The name and type are pasted in unescaped, so they must not hold quotes or backslashes.
std::string OneObject(const std::string& name, const std::string& type, bool active = true) {
  return R"({"objects": [{"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": ")" + type + R"("}], "children": [{"name": "Part"}]}]})";
}

class SingleInstanceHelper : public EngineFixture {
 protected:
  void SetUp() override {
    // The counter is static and would otherwise carry over from the test before.
    SoleProbe::setUps = 0;
    RegisterType<SoleProbe>();
    RegisterType<FoundProbe>();
    EngineFixture::SetUp();
  }
  // Loads a scene with one SoleProbe and returns the root's, or null if nothing was made. Awake
  // runs during the load, so the claim is settled on return, with no frame needed.
  SoleProbe* SoleIn(const std::string& name) {
    auto made = Scene(OneObject(name, "SoleProbe"));
    return made.empty() ? nullptr : made[0]->GetComponent<SoleProbe>();
  }
};

TEST_F(SingleInstanceHelper, TheFirstCopyClaimsAndSurvivesSceneLoads) {
  auto* first = SoleIn("First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SoleProbe::instance.get(), first);
  // The claim itself marks the object to outlive scene loads; the probe's Awake does nothing else
  // for that.
  EXPECT_TRUE(first->gameObject().SurvivesSceneLoads());
  world().DestroySceneObjects();
  Frames(1);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_EQ(SoleProbe::instance.get(), first);
  EXPECT_EQ(SoleProbe::setUps, 1);
}

TEST_F(SingleInstanceHelper, ALaterCopyDestroysItsWholeObjectAndDoesNoSetUp) {
  auto* first = SoleIn("First");
  auto copy = Scene(OneObject("Copy", "SoleProbe"));
  // The list holds the root and its "Part" child, root first, even though Awake has already
  // condemned the root.
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_TRUE(copy[0]->IsDestroyed());
  Frames(1);
  // The object is marked destroyed at once, but its absence, child included, is checked after a
  // frame has run.
  EXPECT_EQ(world().FindByPath("Copy"), nullptr);
  EXPECT_EQ(world().FindByPath("Copy/Part"), nullptr);
  EXPECT_EQ(SoleProbe::instance.get(), first);
  EXPECT_EQ(SoleProbe::setUps, 1);
}

TEST_F(SingleInstanceHelper, TheInstanceClaimingAgainStaysTheInstance) {
  auto* first = SoleIn("First");
  // A manager may claim more than once: the holder gets true again and isn't taken for a copy of
  // itself.
  EXPECT_TRUE(ClaimOrDestroy(SoleProbe::instance, *first));
  Frames(1);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_EQ(SoleProbe::instance.get(), first);
}

TEST_F(SingleInstanceHelper, ADestroyedInstanceLeavesTheSlotToTheNextCopy) {
  auto* first = SoleIn("First");
  world().Destroy(&first->gameObject());
  Frames(1);
  // Nobody clears the slot by hand; the reference empties because its target is gone.
  EXPECT_FALSE(SoleProbe::instance);
  auto* next = SoleIn("Next");
  EXPECT_EQ(SoleProbe::instance.get(), next);
  // One set-up by the first instance and one by its successor.
  EXPECT_EQ(SoleProbe::setUps, 2);
}

TEST_F(SingleInstanceHelper, ARestartStartsClean) {
  SoleIn("First");
  // The slot is static, so it outlives the engine and must not go on referring to a component of
  // the old run.
  Restart();
  EXPECT_FALSE(SoleProbe::instance);
  auto* after = SoleIn("After");
  EXPECT_EQ(SoleProbe::instance.get(), after);
}

TEST_F(SingleInstanceHelper, FindClaimsTheFirstActiveOneOnly) {
  // Made first but inactive, so the search has to pass over it and take "On".
  Scene(OneObject("Off", "FoundProbe", false));
  Scene(OneObject("On", "FoundProbe"));
  Scene(OneObject("Later", "FoundProbe"));
  Ref<FoundProbe> slot;
  auto* found = FindAndClaim(slot, &world());
  auto* on = world().FindByPath("On")->GetComponent<FoundProbe>();
  EXPECT_EQ(found, on);
  EXPECT_EQ(slot.get(), on);
  EXPECT_TRUE(on->gameObject().SurvivesSceneLoads());
  EXPECT_FALSE(world().FindByPath("Later")->SurvivesSceneLoads());
  EXPECT_FALSE(world().FindByPath("Off")->SurvivesSceneLoads());
}

TEST_F(SingleInstanceHelper, FindReturnsTheClaimedOneWhileItLives) {
  Scene(OneObject("On", "FoundProbe"));
  Ref<FoundProbe> slot;
  auto* first = FindAndClaim(slot, &world());
  Scene(OneObject("Later", "FoundProbe"));
  // Being switched off doesn't cost the holder its place: a filled slot is answered without a new
  // search.
  world().FindByPath("On")->SetActive(false);
  EXPECT_EQ(FindAndClaim(slot, &world()), first);
  // No frame runs after this, so the slot must stop answering as soon as its object is marked
  // destroyed.
  world().Destroy(&first->gameObject());
  EXPECT_EQ(FindAndClaim(slot, &world()), world().FindByPath("Later")->GetComponent<FoundProbe>());
}

TEST_F(SingleInstanceHelper, FindNeverMakesOne) {
  Ref<FoundProbe> slot;
  auto before = world().Objects().size();
  EXPECT_EQ(FindAndClaim(slot, &world()), nullptr);
  EXPECT_FALSE(slot);
  EXPECT_EQ(world().Objects().size(), before);
}

TEST(SingleInstanceWithoutEngine, FindReturnsNone) {
  // A plain TEST boots no engine, so there is no running world, and a null world has to yield
  // null.
  ASSERT_EQ(RunningWorld(), nullptr);
  Ref<FoundProbe> slot;
  EXPECT_EQ(FindAndClaim(slot, RunningWorld()), nullptr);
}

TEST_F(SingleInstanceHelper, FindLooksOnlyInTheWorldItIsGiven) {
  World other(engine());
  auto* elsewhere = other.CreateObject("Elsewhere")->AddComponent<FoundProbe>();
  Ref<FoundProbe> slot;
  // A failed search leaves the slot empty, so the next call with the other world can still fill
  // it.
  EXPECT_EQ(FindAndClaim(slot, &world()), nullptr);
  EXPECT_EQ(FindAndClaim(slot, &other), elsewhere);
  EXPECT_EQ(FindAndClaim(slot, &world()), elsewhere);  // claimed: the slot answers first
}

TEST_F(SingleInstanceHelper, MakeAddsANamedObjectWhoseAwakeClaimsIt) {
  auto* made = MakeNamedInstance(SoleProbe::instance, world(), "Sole");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(SoleProbe::instance.get(), made);
  EXPECT_EQ(world().FindByPath("Sole"), &made->gameObject());
  EXPECT_TRUE(made->gameObject().SurvivesSceneLoads());
  // Exactly one set-up: Awake ran once and made the claim, and MakeNamedInstance found the slot
  // filled by it.
  EXPECT_EQ(SoleProbe::setUps, 1);
}

TEST_F(SingleInstanceHelper, MakeWhileASceneIsBuiltReturnsTheNewOneUntilItsAwake) {
  // Between BeginBuild and EndBuild, Awake is held back. The new component can't have claimed the
  // slot yet, so the caller must be handed the component itself and not the slot's content.
  world().BeginBuild();
  auto* made = MakeNamedInstance(SoleProbe::instance, world(), "Sole");
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(SoleProbe::instance);
  // EndBuild is given the objects made meanwhile and runs their Awake, which makes the claim.
  world().EndBuild({&made->gameObject()});
  EXPECT_EQ(SoleProbe::instance.get(), made);
}

}  // namespace
}  // namespace hf::test
