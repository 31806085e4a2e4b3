// The enemies' minds and what they do to the player.
#include <algorithm>
#include <cmath>

#include "kit/enemy_brain.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/paintball.h"
#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

struct BrainCase {
  const char* name;
  EnemyState now;
  EnemySenses senses;
  EnemyState next;
};

EnemySenses Seeing(float distance, bool inSight = true, bool alerted = false) {
  return {true, inSight, distance, alerted};
}

class Brain : public ::testing::TestWithParam<BrainCase> {};

TEST_P(Brain, ChoosesTheNextState) {
  EXPECT_EQ(NextEnemyState(GetParam().now, GetParam().senses, EnemyRanges{18, 12}), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Brain,
    ::testing::Values(BrainCase{"IdleWhileThePlayerIsFar", EnemyState::Idle, Seeing(25), EnemyState::Idle},
                      BrainCase{"IdleWhileThePlayerIsHidden", EnemyState::Idle, Seeing(8, false), EnemyState::Idle},
                      BrainCase{"ChasesWhenItSeesThePlayer", EnemyState::Idle, Seeing(15), EnemyState::Chase},
                      BrainCase{"AttacksAtOnceWhenClose", EnemyState::Idle, Seeing(8), EnemyState::Attack},
                      BrainCase{"AHitWakesItFromAfar", EnemyState::Idle, Seeing(40, false, true), EnemyState::Chase},
                      BrainCase{"KeepsChasingOutOfSight", EnemyState::Chase, Seeing(30, false), EnemyState::Chase},
                      BrainCase{"AttacksOnceInRange", EnemyState::Chase, Seeing(12), EnemyState::Attack},
                      BrainCase{"KeepsAttackingABitBeyondRange", EnemyState::Attack, Seeing(14), EnemyState::Attack},
                      BrainCase{"ChasesAgainFurtherOut", EnemyState::Attack, Seeing(16), EnemyState::Chase},
                      BrainCase{"ChasesAgainOutOfSight", EnemyState::Attack, Seeing(5, false), EnemyState::Chase},
                      BrainCase{"RestsOnceThePlayerIsOut", EnemyState::Attack, EnemySenses{}, EnemyState::Idle},
                      BrainCase{"TheDeadStayDead", EnemyState::Dead, Seeing(5), EnemyState::Dead}),
    [](const auto& info) { return std::string(info.param.name); });

// The player at the origin facing +Z; one enemy `distance` ahead, maybe behind a wall.
std::string Arena(float distance, bool wall) {
  std::string scene = R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "Enemy", "position": [0, 1, )" +
                      std::to_string(distance) + R"(], "rotation": [0, 180, 0],
     "components": [{"type": "FpsEnemy"}]})";
  if (wall)
    scene +=
        R"(, {"name": "Wall", "position": [0, 1.5, 3], "scale": [30, 3, 0.5], "components": [{"type": "MeshRenderer"}]})";
  return scene + "]}";
}

class Enemy : public KitFixture {
 protected:
  FpsEnemy& Foe() { return *world().FindByPath("Enemy")->GetComponent<FpsEnemy>(); }
  FpsPlayer& Player() { return Only<FpsPlayer>(); }
  int BallsInFlight() { return static_cast<int>(world().FindComponents(Paintball::kTypeName).size()); }
};

struct EngageCase {
  const char* name;
  float distance;
  bool wall;
  EnemyState after;
};

class Engagement : public Enemy, public ::testing::WithParamInterface<EngageCase> {};

TEST_P(Engagement, DependsOnRangeAndSight) {
  Scene(Arena(GetParam().distance, GetParam().wall));
  Vec3 start = Foe().gameObject().WorldPosition();
  Seconds(3);
  EXPECT_EQ(Foe().State, GetParam().after);
  if (GetParam().after == EnemyState::Idle) {
    EXPECT_EQ(Foe().gameObject().WorldPosition(), start);
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_TRUE(hooks->hits.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Engagement,
                         ::testing::Values(EngageCase{"FarAway", 25, false, EnemyState::Idle},
                                           EngageCase{"BehindAWall", 9, true, EnemyState::Idle},
                                           EngageCase{"InSight", 16, false, EnemyState::Attack},
                                           EngageCase{"Close", 9, false, EnemyState::Attack}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Enemy, ShootsThePlayerDownThroughTheGamesHitReports) {
  Scene(Arena(9, false));
  auto& foe = Foe();
  std::vector<double> hitTimes;
  hooks->onHit = [&](float) { hitTimes.push_back(engine().clock().GameTime()); };
  Seconds(30);
  ASSERT_GE(hooks->hits.size(), 3u);
  float expected = 200;
  for (float reported : hooks->hits) {
    expected = std::max(0.0f, expected - foe.Damage);
    EXPECT_FLOAT_EQ(reported, expected);
  }
  EXPECT_FLOAT_EQ(Player().HitPoints, hooks->hits.back());
  for (size_t i = 1; i < hitTimes.size(); ++i) EXPECT_GE(hitTimes[i] - hitTimes[i - 1], Player().HitGraceSeconds);
  // It fought from a distance, never walking into the player.
  EXPECT_GE(glm::length(Vec3(foe.gameObject().WorldPosition().x, 0, foe.gameObject().WorldPosition().z)),
            foe.KeepDistance - 1);
}

TEST_F(Enemy, MissesSometimes) {
  Scene(Arena(11, false));
  Foe().FirstShotDelay = 0;
  std::vector<Ref<Paintball>> seen;
  for (int i = 0; i < 60 * 30; ++i) {
    Frames(1);
    for (auto* c : world().FindComponents(Paintball::kTypeName)) {
      auto* ball = static_cast<Paintball*>(c);
      if (std::none_of(seen.begin(), seen.end(), [&](const Ref<Paintball>& r) { return r.get() == ball; }))
        seen.emplace_back(ball);
    }
  }
  EXPECT_FALSE(hooks->hits.empty());
  EXPECT_GT(seen.size(), hooks->hits.size());
}

TEST_F(Enemy, StopsOnceThePlayerIsOut) {
  Scene(Arena(9, false));
  Player().TakeDamage(199);
  Seconds(10);
  ASSERT_EQ(Player().HitPoints, 0);
  Seconds(2);
  EXPECT_EQ(Foe().State, EnemyState::Idle);
  Vec3 resting = Foe().gameObject().WorldPosition();
  Seconds(3);
  EXPECT_EQ(BallsInFlight(), 0);
  EXPECT_EQ(Foe().gameObject().WorldPosition(), resting);
}

TEST_F(Enemy, AHitFromAfarBringsItCloser) {
  Scene(Arena(30, false));
  Foe().TakeDamage(1);
  Seconds(3);
  EXPECT_EQ(Foe().State, EnemyState::Chase);
  EXPECT_LT(Foe().gameObject().WorldPosition().z, 30 - 2.5f * 3 + 0.1f);
}

TEST_F(Enemy, AHitAlertsTheNeighboursButNotTheWholeArena) {
  Scene(R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "Hit", "position": [0, 1, 30], "components": [{"type": "FpsEnemy"}]},
    {"name": "Near", "position": [5, 1, 30], "components": [{"type": "FpsEnemy"}]},
    {"name": "Far", "position": [-15, 1, 30], "components": [{"type": "FpsEnemy"}]}]})");
  Frames(1);
  world().FindByPath("Hit")->GetComponent<FpsEnemy>()->TakeDamage(1);
  Frames(1);
  EXPECT_EQ(world().FindByPath("Hit")->GetComponent<FpsEnemy>()->State, EnemyState::Chase);
  EXPECT_EQ(world().FindByPath("Near")->GetComponent<FpsEnemy>()->State, EnemyState::Chase);
  EXPECT_EQ(world().FindByPath("Far")->GetComponent<FpsEnemy>()->State, EnemyState::Idle);
}

TEST_F(Enemy, FreezesWhileTheGameIsPaused) {
  Scene(Arena(9, false));
  Seconds(1);
  engine().clock().SetTimeScale(0);
  Vec3 held = Foe().gameObject().WorldPosition();
  size_t hits = hooks->hits.size();
  Seconds(10);
  EXPECT_EQ(Foe().gameObject().WorldPosition(), held);
  EXPECT_EQ(hooks->hits.size(), hits);
}

TEST_F(Enemy, GoesOutOfTheMatchWhenItDies) {
  Scene(Arena(9, false));
  Seconds(1);
  Foe().TakeDamage(1000);
  EXPECT_EQ(Foe().State, EnemyState::Dead);
  EXPECT_FALSE(Foe().gameObject().ActiveSelf());
  size_t hits = hooks->hits.size();
  Seconds(3);
  EXPECT_LE(hooks->hits.size(), hits + 1);  // a ball already in the air may still land
  EXPECT_EQ(hooks->enemyDeaths, 1);
}

}  // namespace
}  // namespace hf::test
