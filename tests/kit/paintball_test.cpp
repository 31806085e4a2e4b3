// Paintballs in flight: what they hit, what that costs, and the paint they leave.
#include "kit/paintball.h"

#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_feedback.h"
#include "kit/paint_splat.h"
#include "kit/recording_hooks.h"
#include "platform/app/application.h"
#include "platform/render/quality_preset.h"
#include "platform/render/scene_3d.h"

#include <set>

namespace hf::test {
namespace {

// The player at the origin; 5 m ahead on +Z an enemy that notices nothing but hits (sight 0) and never
// shoots; a wall behind it.
constexpr const char* kRange = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
  {"name": "Target", "position": [0, 1, 5], "components": [
    {"type": "FpsEnemy", "fields": {"HitPoints": 30, "SightRange": 0, "FirstShotDelay": 1000}}]},
  {"name": "Wall", "position": [0, 1.5, 10.5], "scale": [20, 3, 1], "components": [{"type": "MeshRenderer"}]}]})";

class Paintballs : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    Scene(kRange);
    // One frame lets the scene's components start before a test fires at them.
    Frames(1);
  }
  // Skips the weapons, so a test sets the exact start, speed and damage. The returned ball is gone
  // once it hits something or its lifetime ends, so use the pointer only while it is surely in
  // flight.
  Paintball* Shoot(Vec3 from, Vec3 velocity, float damage, bool fromPlayer = true) {
    PaintballShot shot;
    shot.origin = from;
    shot.velocity = velocity;
    shot.damage = damage;
    shot.fromPlayer = fromPlayer;
    shot.material = engine().assets().Find<Material>("PaintBall");
    return SpawnPaintball(engine(), shot);
  }
  // Looked up by path at each call. It still works after the enemy's death because the object is
  // switched off, not removed.
  FpsEnemy& Target() { return *world().FindByPath("Target")->GetComponent<FpsEnemy>(); }
  FpsPlayer& Player() { return *world().FindByPath("FPSMain")->GetComponent<FpsPlayer>(); }
  int Count(const char* type) { return static_cast<int>(world().FindComponents(type).size()); }
  std::vector<SceneObject*> Splats() {
    std::vector<SceneObject*> out;
    for (auto* c : world().FindComponents(PaintSplat::kTypeName, true)) out.push_back(&c->gameObject());
    return out;
  }
};

// The hit points left stop at 0, however much damage the balls carry beyond that.
struct VolleyCase {
  const char* name;
  std::vector<float> damages;  // balls arriving in the same frame
  float hitPointsLeft;
  int deaths;
};

class Volley : public Paintballs, public ::testing::WithParamInterface<VolleyCase> {};

// The balls start side by side, 0.1 m apart, at the same speed, so they reach the enemy together.
// At 30 m/s a ball flies 0.5 m a frame, so 30 frames carry even those that go past the enemy to
// the wall, and none may be left.
TEST_P(Volley, EachDeathIsReportedOnce) {
  for (size_t i = 0; i < GetParam().damages.size(); ++i)
    Shoot({0.1f * static_cast<float>(i), 1, 0}, {0, 0, 30}, GetParam().damages[i]);
  Frames(30);
  EXPECT_EQ(hooks->enemyDeaths, GetParam().deaths);
  EXPECT_FLOAT_EQ(Target().HitPoints, GetParam().hitPointsLeft);
  EXPECT_EQ(Target().IsDead(), GetParam().deaths == 1);
  EXPECT_EQ(Count(Paintball::kTypeName), 0);
  // A dead enemy falls and lies a moment before its object goes.
  Seconds(2);
  // Asked again after the fall is over, since removing the body must not report the death a second
  // time.
  EXPECT_EQ(hooks->enemyDeaths, GetParam().deaths);
  EXPECT_EQ(Target().gameObject().ActiveSelf(), GetParam().deaths == 0);
}

// The enemy has 30 hit points. Two balls of 15 go 30, 15, 0 and the second one kills. Of three
// balls of 20 the second already kills, so the third meets a dead enemy and must change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Volley,
                         ::testing::Values(VolleyCase{"OneWound", {10}, 20, 0},
                                           VolleyCase{"TwoLethalBalls", {40, 40}, 0, 1},
                                           VolleyCase{"TwoThatKillTogether", {15, 15}, 0, 1},
                                           VolleyCase{"ThreeWithRoomToSpare", {20, 20, 20}, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Paintballs, ABallPastADeadEnemyGoesOnToTheWall) {
  Shoot({0, 1, 0}, {0, 0, 30}, 100);
  // Starting 0.2 m behind the first, this ball arrives when the enemy has already been killed.
  Shoot({0, 1, -0.2f}, {0, 0, 30}, 100);
  Frames(30);
  EXPECT_EQ(hooks->enemyDeaths, 1);
  std::vector<SceneObject*> onTheWall;
  for (auto* splat : Splats())
    if (!splat->Parent()) onTheWall.push_back(splat);
  // Paint on an enemy is parented to it, so a splat without a parent lies on the scenery. The
  // wall's front face is at 10.5 - 0.5 = 10.
  ASSERT_EQ(onTheWall.size(), 1u);
  EXPECT_NEAR(onTheWall[0]->WorldPosition().z, 10, 1e-3f);
}

// With a sight range of 0 the enemy cannot notice the player by looking, so leaving Idle can only
// come from the hit. A damage of 5 keeps it alive to react.
TEST_F(Paintballs, AHitIsAlsoAnAlarm) {
  Shoot({0, 1, 0}, {0, 0, 30}, 5);
  Frames(20);
  EXPECT_NE(Target().State, EnemyState::Idle);
}

TEST_F(Paintballs, AWoundedEnemyWearsThePaintAndTheSplatFades) {
  Shoot({0, 1, 0}, {0, 0, 30}, 5);
  Frames(20);
  auto splats = Splats();
  ASSERT_EQ(splats.size(), 1u);
  // Being a child of the enemy makes the paint move along with it.
  EXPECT_EQ(splats[0]->Parent(), &Target().gameObject());
  auto* look = splats[0]->GetComponent<MeshRenderer>();
  EXPECT_EQ(look->material, engine().assets().Find<Material>("PaintBall"));
  // A splat is a shape squashed along its own Y axis. The later tests turn that axis into world
  // space to see which way the paint faces.
  EXPECT_LT(splats[0]->WorldScale().y, splats[0]->WorldScale().x);
  Seconds(5);
  EXPECT_TRUE(Splats().empty());
}

TEST_F(Paintballs, TheFloorTakesAFallingBallAndShowsItFlat) {
  // At x 3 the ball falls clear of the target. The scene has no floor object, so what it lands on
  // is the kit's own floor at y 0, reached after about 12 frames.
  Shoot({3, 2, 0}, {0, -10, 0}, 10);
  Frames(30);
  auto splats = Splats();
  ASSERT_EQ(splats.size(), 1u);
  EXPECT_NEAR(splats[0]->WorldPosition().y, 0, 1e-3f);
  Vec3 flatAxis = splats[0]->WorldRotation() * Vec3(0, 1, 0);
  EXPECT_NEAR(flatAxis.y, 1, 1e-4f);
}

TEST_F(Paintballs, OnlyTheNewestSplatsAreKept) {
  // The shots start behind the target and 1 m from the wall, so all land within a few frames,
  // before any splat can fade. The modulo keeps x between -8 and 6.7, inside the wall's 10 m to
  // either side.
  for (int i = 0; i < static_cast<int>(KitArena::kDefaultSplatCap) + 10; ++i)
    Shoot({-8 + 0.3f * static_cast<float>(i % 50), 1, 9}, {0, 0, 30}, 1);
  Frames(10);
  EXPECT_EQ(Splats().size(), KitArena::kDefaultSplatCap);
  // Lowering the cap drops the surplus at once, without waiting for another splat.
  engine().Get<KitArena>().SetSplatCap(5);
  EXPECT_EQ(Splats().size(), 5u);
}

// A cap set before the first splat of a quality is not replaced by the preset's at that splat.
TEST_F(Paintballs, ACapSetBeforeTheFirstSplatHolds) {
  size_t cap = KitArena::kDefaultSplatCap + 20;
  engine().Get<KitArena>().SetSplatCap(cap);
  for (int i = 0; i < static_cast<int>(cap) + 10; ++i)
    Shoot({-8 + 0.2f * static_cast<float>(i % 80), 1, 9}, {0, 0, 30}, 1);
  Frames(10);
  EXPECT_EQ(Splats().size(), cap);
}

// Each graphics quality keeps its own number of splats, taken from the preset at the next splat after a change.
TEST_F(Paintballs, EachQualityKeepsItsOwnNumberOfSplats) {
  std::set<size_t> caps;
  // Out of numeric order, so the level both falls and rises. Firing ten more than the cap each
  // time also pushes out paint left from the level before.
  for (int quality : {2, 0, 1}) {
    engine().Get<Application>().SetQualityLevel(quality);
    size_t cap = static_cast<size_t>(QualityPresetFor(quality).maxSplats);
    caps.insert(cap);
    for (int i = 0; i < static_cast<int>(cap) + 10; ++i)
      Shoot({-8 + 0.12f * static_cast<float>(i % 130), 1, 9}, {0, 0, 30}, 1);
    Frames(10);
    EXPECT_EQ(Splats().size(), cap) << "quality " << quality;
    EXPECT_EQ(engine().Get<KitArena>().SplatCap(), cap) << "quality " << quality;
  }
  // Three different caps prove that the loop really told the levels apart.
  EXPECT_EQ(caps.size(), 3u);
}

// A pillar (radius 1) and a thin wall (2 cm) beside the range.
constexpr const char* kProps = R"({"objects": [
  {"name": "Pillar", "position": [-6, 2, 5], "scale": [2, 2, 2],
   "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder"}}]},
  {"name": "Sheet", "position": [6, 1.5, 5], "scale": [4, 3, 0.02], "components": [{"type": "MeshRenderer"}]}]})";

// The first shot flies along x + z = -2.7. It cuts the box corner at (-7, 4) but passes 1.7 /
// sqrt(2) = 1.2 m from the pillar's axis, more than the radius of 1 plus the ball's 0.06.
TEST_F(Paintballs, APillarStopsBallsOnItsCurvedSurfaceNotItsBoundingBox) {
  Scene(kProps);
  // Aimed diagonally at the bounding box's corner: the round misses it and the ball flies on.
  Shoot({-10, 1, 7.3f}, {20, 0, -20}, 10);
  // Aimed 0.6 m off the axis: it stops where the curve is, short of the box face at z = 4.
  Shoot({-5.4f, 1, 0}, {0, 0, 30}, 10);
  Frames(40);
  std::vector<SceneObject*> onThePillar;
  for (auto* splat : Splats())
    if (glm::length(Vec2(splat->WorldPosition().x + 6, splat->WorldPosition().z - 5)) < 1.2f)
      onThePillar.push_back(splat);
  ASSERT_EQ(onThePillar.size(), 1u);
  Vec3 at = onThePillar[0]->WorldPosition();
  EXPECT_NEAR(glm::length(Vec2(at.x + 6, at.z - 5)), 1, 1e-3f);
  // At 0.6 m off the axis the curve lies at about 5 - sqrt(1 - 0.36) = 4.2, while a box test would
  // have stopped the ball at 4.
  EXPECT_GT(at.z, 4.1f);
  // Lying flat against the curve: its thin axis points straight out from the pillar's axis.
  Vec3 thin = onThePillar[0]->WorldRotation() * Vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(thin, glm::normalize(Vec3(at.x + 6, 0, at.z - 5))), 1, 1e-3f);
}

// A splat on a round prop is wrapped round it: every strip of paint touches the curve, none stands off in
// the air, and together they are as wide as a splat on a wall.
struct CurveCase {
  const char* name;
  const char* mesh;
  float radius;
};

class SplatOnACurve : public Paintballs, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(SplatOnACurve, LiesOnTheSurface) {
  const auto& c = GetParam();
  float scale = c.radius * 2;
  // Off to the side of the range's target.
  Scene(std::string(R"({"objects": [{"name": "Prop", "position": [-4, 1, 6], "scale": [)") + std::to_string(scale) +
        "," + std::to_string(c.mesh[0] == 'C' ? 1.0f : scale) + "," + std::to_string(scale) +
        R"(], "components": [{"type": "MeshRenderer", "fields": {"mesh": ")" + c.mesh + R"("}}]}]})");
  Shoot({-3.85f, 1, 0}, {0, 0, 30}, 10);
  Frames(30);
  auto splats = Splats();
  ASSERT_EQ(splats.size(), 1u);
  Vec3 axisPoint{-4, 1, 6};
  auto off = [&](const Vec3& at) {
    Vec3 d = at - axisPoint;
    if (c.mesh[0] == 'C') d.y = 0;
    return glm::length(d) - c.radius;
  };
  std::vector<Vec3> centres;
  for (auto* strip : splats[0]->Children()) {
    auto* look = strip->GetComponent<MeshRenderer>();
    if (!look) continue;
    Vec3 at = strip->WorldPosition(), half = strip->WorldScale() * 0.5f;
    centres.push_back(at);
    Quat turn = strip->WorldRotation();
    EXPECT_NEAR(off(at), 0, 1e-3f);
    // The ends of its wide axis, where a flat splat would leave the curve.
    for (float side : {-1.0f, 1.0f}) EXPECT_LT(off(at + turn * Vec3(side * half.x, 0, 0)), 0.006f);
  }
  ASSERT_GE(centres.size(), 5u);
  EXPECT_GT(glm::distance(centres.front(), centres.back()), 0.28f);
  EXPECT_EQ(splats[0]->GetComponent<MeshRenderer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplatOnACurve,
                         ::testing::Values(CurveCase{"ThinPillar", "Cylinder", 0.35f},
                                           CurveCase{"Pillar", "Cylinder", 0.6f}, CurveCase{"Ball", "Sphere", 0.6f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Paintballs, AFastBallDoesNotTunnelThroughAThinWall) {
  Scene(kProps);
  // Read before the shot, so that the events fetched later are only those this ball caused.
  uint64_t cursor = engine().Get<KitFeedback>().LastSerial();
  // 240 m/s: 4 m a frame, the sheet 2 cm thick.
  Shoot({6, 1, 2.3f}, {0, 0, 240}, 10);
  Frames(5);
  auto events = engine().Get<KitFeedback>().Since(cursor);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, KitEventKind::SurfaceHit);
  // The event gives the ball's centre at contact: the sheet's face at 5 - 0.01 = 4.99, less the
  // ball's radius of 0.06. The splat below lies on the face itself.
  EXPECT_NEAR(events[0].where.z, 4.99f - 0.06f, 1e-3f);
  auto splats = Splats();
  ASSERT_EQ(splats.size(), 1u);
  EXPECT_NEAR(splats[0]->WorldPosition().z, 4.99f, 1e-3f);
  EXPECT_NEAR((splats[0]->WorldRotation() * Vec3(0, 1, 0)).z, -1, 1e-4f);
}

TEST_F(Paintballs, AFastBallDoesNotTunnelThroughAnEnemy) {
  // 300 m/s: 5 m a frame, further than the enemy is wide, from 2 m short of it to 2 m past it.
  Shoot({0, 1, 2.6f}, {0, 0, 300}, 10);
  // A single frame takes the ball from z 2.6 to 7.6, so neither end touches the enemy and only a
  // check along the whole path finds the hit.
  Frames(1);
  EXPECT_FLOAT_EQ(Target().HitPoints, 20);
}

TEST_F(Paintballs, ThePlayersOwnBallsPassThePlayer) {
  // Fired from behind the player, so the ball has to cross the player's body on its way.
  Shoot({0, 1, -3}, {0, 0, 30}, 10);
  Frames(30);
  EXPECT_EQ(Player().HitPoints, 200);
  EXPECT_TRUE(hooks->hits.empty());
}

TEST_F(Paintballs, AnEnemysBallsPassEnemiesAndHitThePlayerThroughTheGame) {
  Shoot({0, 1, 9}, {0, 0, -30}, 12, false);
  Frames(30);
  EXPECT_EQ(Target().HitPoints, 30);
  // The hook is told the hit points that remain, 200 - 12 = 188, not the damage done.
  EXPECT_EQ(hooks->hits, std::vector<float>{188});
}

TEST_F(Paintballs, AfterAHitThePlayerIsBrieflyUntouchable) {
  auto& player = Player();
  std::vector<int64_t> hitFrames;
  hooks->onHit = [&](float) { hitFrames.push_back(engine().clock().FrameCount()); };
  // Each volley needs six frames to cover the 3 m, so all three land within 18 frames, inside the
  // grace time of the first hit. Of six balls only one counts.
  for (int volley = 0; volley < 3; ++volley) {
    Shoot({0, 1, 3}, {0, 0, -30}, 10, false);
    Shoot({0.2f, 1, 3}, {0, 0, -30}, 10, false);
    Frames(6);
    EXPECT_TRUE(player.Invulnerable);
  }
  EXPECT_EQ(hooks->hits, std::vector<float>{190});
  // A second outlasts the grace time, so the next ball must hurt again.
  Seconds(1);
  EXPECT_FALSE(player.Invulnerable);
  Shoot({0, 1, 3}, {0, 0, -30}, 10, false);
  Frames(6);
  EXPECT_EQ(hooks->hits, (std::vector<float>{190, 180}));
  ASSERT_EQ(hitFrames.size(), 2u);
  EXPECT_GE(hitFrames[1] - hitFrames[0], player.HitGraceSeconds * 60);
}

TEST_F(Paintballs, ABallFliesOnlyOnGameTime) {
  // Ten frames of normal flight would reach the enemy. With time stopped the ball stays alive,
  // which is why the pointer may still be read after 30 frames.
  auto* ball = Shoot({0, 1, 0}, {0, 0, 30}, 10);
  Vec3 start = ball->gameObject().WorldPosition();
  engine().clock().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(ball->gameObject().WorldPosition(), start);
  EXPECT_EQ(Target().HitPoints, 30);
}

// Both balls are aimed upward and away from the enemy and the wall, so it is their age that
// removes them.
TEST_F(Paintballs, AMissIsDroppedAfterItsLifetime) {
  Shoot({0, 5, 0}, {0, 3, -30}, 10);
  Shoot({0, 5, 0}, {0, 20, 0}, 10);
  Seconds(4);
  EXPECT_EQ(Count(Paintball::kTypeName), 0);
  EXPECT_EQ(hooks->enemyDeaths, 0);
}

}  // namespace
}  // namespace hf::test
