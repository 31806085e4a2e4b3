// The kit's enemies die once, and each death reaches the game once.
#include "kit/fps_enemy.h"

#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

// Builds a scene with one enemy of 50 hit points, hurts it, tells it to die, then compares its
// dead state and the count of deaths the recording hooks received. Each case applies its damages
// first and its direct Die calls second, so both ways of dying, and their mix, go through one test
// body. No frame runs in between, so the report must leave within the call that kills.
constexpr const char* kEnemy = R"({"objects": [
  {"name": "Enemy", "components": [{"type": "FpsEnemy", "fields": {"HitPoints": 50}}]}]})";

// A case lists the hits in order, then how often Die is called directly; dead and reports are the
// state expected after both.
struct DeathCase {
  const char* name;
  std::vector<float> damages;
  int dieCalls;
  bool dead;
  int reports;
};

class EnemyDeath : public KitFixture, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyDeath, IsReportedExactlyOnce) {
  Scene(kEnemy);
  auto& enemy = Only<FpsEnemy>();
  for (float d : GetParam().damages) enemy.TakeDamage(d);
  for (int i = 0; i < GetParam().dieCalls; ++i) enemy.Die();
  EXPECT_EQ(enemy.IsDead(), GetParam().dead);
  EXPECT_EQ(hooks->enemyDeaths, GetParam().reports);
}

// The first two cases sit on either side of the limit: 20 + 29 leaves 1 of 50 hit points and no
// report, 20 + 30 leaves exactly 0 and counts as death. The others go on after death, by damage or
// by Die, and must still give one report.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyDeath,
                         ::testing::Values(DeathCase{"Wounded", {20, 29}, 0, false, 0},
                                           DeathCase{"KilledByDamage", {20, 30}, 0, true, 1},
                                           DeathCase{"DamageAfterDeath", {60, 10, 10}, 0, true, 1},
                                           DeathCase{"ToldToDieTwice", {}, 2, true, 1},
                                           DeathCase{"KilledThenToldToDie", {80}, 1, true, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// The guard against a second report must belong to the enemy and not be shared: two deaths in one
// scene have to count as 2.
TEST_F(KitFixture, EachEnemyReportsItsOwnDeath) {
  Scene(R"({"objects": [
    {"name": "A", "components": [{"type": "FpsEnemy"}]},
    {"name": "B", "components": [{"type": "FpsEnemy"}]}]})");
  world().FindByPath("A")->GetComponent<FpsEnemy>()->Die();
  world().FindByPath("B")->GetComponent<FpsEnemy>()->Die();
  EXPECT_EQ(hooks->enemyDeaths, 2);
}

}  // namespace
}  // namespace hf::test
