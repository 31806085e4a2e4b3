// What objects keep cached (activity in the hierarchy, world pose) stays right as the
// hierarchy changes, and components are found by class, base classes included.
#include <gtest/gtest.h>

#include "platform/core/reflection.h"
#include "support/engine_fixture.h"

namespace hf::test {

class Marker : public Component {
  HF_COMPONENT(Marker)
};
class SpecialMarker : public Marker {
  HF_COMPONENT(SpecialMarker)
};
// Not a Component itself, so finding one through GetComponent means crossing from the Component
// side of a class such as GreetingMarker to its other base.
class Greeter {
 public:
  virtual ~Greeter() = default;
  virtual std::string Hello() const = 0;
};
class GreetingMarker : public Component, public Greeter {
  HF_COMPONENT(GreetingMarker)
 public:
  std::string Hello() const override { return "hello"; }
};
HF_DEFINE_COMPONENT(Marker)
HF_DEFINE_COMPONENT(SpecialMarker)
HF_DEFINE_COMPONENT(GreetingMarker)
void Marker::Reflect(TypeBuilder<Marker>&) {}
void SpecialMarker::Reflect(TypeBuilder<SpecialMarker>&) {}
void GreetingMarker::Reflect(TypeBuilder<GreetingMarker>&) {}

namespace {

// The tolerance is absolute, since turning a vector through a quaternion leaves small rounding
// errors that exact equality would reject. A failure is reported at these lines, not at the
// caller's.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneObjectTest : public EngineFixture {
 protected:
  SceneObject* Make(const char* name, SceneObject* parent = nullptr) { return world().CreateObject(name, parent); }
};

TEST_F(SceneObjectTest, ActivityFollowsEveryAncestorAndReparenting) {
  auto* a = Make("A");
  auto* b = Make("B", a);
  auto* c = Make("C", b);
  auto* elsewhere = Make("Elsewhere");
  // Only A's own flag changes here; C must learn of it two levels down.
  a->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  b->SetActive(false);
  a->SetActive(true);
  EXPECT_FALSE(c->ActiveInHierarchy()) << "B is still off";
  // C leaves B, which is off, for an active parent, so it becomes active without any SetActive
  // call on it.
  c->SetParent(elsewhere);
  EXPECT_TRUE(c->ActiveInHierarchy());
  elsewhere->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  // B is still off but is no longer above C; only A counts, and A is on.
  c->SetParent(a);
  EXPECT_TRUE(c->ActiveInHierarchy());
  b->SetActive(true);
  EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST_F(SceneObjectTest, WorldPoseFollowsAParentMovedAfterItWasRead) {
  auto* parent = Make("Parent");
  auto* child = Make("Child", parent);
  auto* grandchild = Make("Grandchild", child);
  child->transform().localPosition = {1, 0, 0};
  grandchild->transform().localPosition = {0, 0, 2};
  // This read comes before the parent moves, so a pose cached here and not renewed would show up
  // in the next check as {1, 0, 2}.
  ExpectNear(grandchild->WorldPosition(), {1, 0, 2});
  parent->transform().localPosition = {10, 0, 0};
  ExpectNear(grandchild->WorldPosition(), {11, 0, 2});
  parent->transform().localRotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  parent->transform().localScale = Vec3(2);
  // The parent scales first, then turns, then shifts. The child's (1, 0, 0) becomes (2, 0, 0), a
  // quarter turn about Y makes it (0, 0, -2), and adding (10, 0, 0) gives (10, 0, -2). The
  // grandchild sits at (1, 0, 2) in the parent's space: (2, 0, 4), then (4, 0, -2), then (14, 0,
  // -2).
  ExpectNear(child->WorldPosition(), {10, 0, -2});
  ExpectNear(grandchild->WorldPosition(), {14, 0, -2});
  ExpectNear(grandchild->WorldScale(), Vec3(2));
  // Moved away and back: a new parent's pose counts at once.
  grandchild->SetParent(nullptr);
  // SetParent keeps the local position, not the world one: without a parent the local (0, 0, 2) is
  // the world position.
  ExpectNear(grandchild->WorldPosition(), {0, 0, 2});
  grandchild->SetParent(child);
  ExpectNear(grandchild->WorldPosition(), {14, 0, -2});
}

TEST_F(SceneObjectTest, WorldWritesLandWhereAsked) {
  auto* parent = Make("Parent");
  parent->transform().localPosition = {3, 1, 0};
  parent->transform().localRotation = glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1));
  parent->transform().localScale = {2, 2, 2};
  auto* child = Make("Child", parent);
  // The parent is shifted, turned and scaled, so the asked position has to be taken back through
  // all three to become the child's local one.
  child->SetWorldPosition({5, 5, 5});
  ExpectNear(child->WorldPosition(), {5, 5, 5});
  // The angle is in degrees: half a turn about the Y axis through the origin negates x and z and
  // leaves y.
  child->RotateAround({0, 0, 0}, {0, 1, 0}, 180);
  ExpectNear(child->WorldPosition(), {-5, 5, -5});
}

TEST_F(SceneObjectTest, ComponentsAreFoundByClassAndByBaseClass) {
  auto* plain = Make("Plain");
  auto* special = Make("Special");
  auto* greeting = Make("Greeting");
  plain->AddComponent<Marker>();
  auto* s = special->AddComponent<SpecialMarker>();
  greeting->AddComponent<GreetingMarker>();
  EXPECT_EQ(special->GetComponent<Marker>(), s) << "a subclass is a Marker";
  EXPECT_EQ(plain->GetComponent<SpecialMarker>(), nullptr) << "a Marker is no SpecialMarker";
  // An ASSERT, because the next line calls through the pointer.
  ASSERT_NE(greeting->GetComponent<Greeter>(), nullptr);
  EXPECT_EQ(greeting->GetComponent<Greeter>()->Hello(), "hello");
  EXPECT_EQ(plain->GetComponent<Greeter>(), nullptr);
  // Asked twice: the second answer comes from what the class was learnt to be.
  EXPECT_EQ(special->GetComponent<Marker>(), s);
  EXPECT_EQ(world().FindObjectOfType<SpecialMarker>(), s);
  // SpecialMarker counts as a Marker too, so both objects qualify and the order decides.
  EXPECT_EQ(world().FindObjectOfType<Marker>(), plain->GetComponent<Marker>()) << "the first made";
  plain->SetActive(false);
  // Without the flag, components on inactive objects are passed over, which leaves the subclass as
  // the first match.
  EXPECT_EQ(world().FindObjectOfType<Marker>(), s);
  EXPECT_EQ(world().FindObjectOfType<Marker>(true), plain->GetComponent<Marker>());
  // The one exact Marker is on the inactive object, and the SpecialMarker doesn't count, hence 0
  // here and 1 once inactive ones are included.
  EXPECT_EQ(world().FindComponents("Marker").size(), 0u) << "by name means that class exactly";
  EXPECT_EQ(world().FindComponents("Marker", true).size(), 1u);
}

TEST_F(SceneObjectTest, FindingByNameKeepsCreationOrderAndForgetsTheDestroyed) {
  // The names run against the creation order: "Late" is the older object.
  auto* late = Make("Late");
  auto* early = Make("Early");
  auto* first = early->AddComponent<Marker>();
  auto* second = late->AddComponent<Marker>();  // added later to the older object
  EXPECT_EQ(world().FindComponent("Marker"), second);
  EXPECT_EQ(world().FindComponents("Marker"), (std::vector<Component*>{second, first}));
  world().Destroy(late);
  // Checked before a frame has run: a destroyed object's component is no longer found from the
  // moment Destroy is called.
  EXPECT_EQ(world().FindComponent("Marker"), first);
  Frames(1);
  EXPECT_EQ(world().FindComponents("Marker"), (std::vector<Component*>{first}));
}

}  // namespace
}  // namespace hf::test
