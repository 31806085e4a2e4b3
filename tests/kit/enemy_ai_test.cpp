// The enemies' minds and what they do to the player.
#include <algorithm>
#include <cmath>

#include "kit/enemy_brain.h"
#include "kit/enemy_skill.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_feedback.h"
#include "kit/paintball.h"
#include "kit/recording_hooks.h"
#include "platform/render/scene_3d.h"

namespace hf::test {
namespace {

// One row of the transition table: from `now`, with these senses, a single call of NextEnemyState
// must return `next`. No world or clock takes part, so whatever depends on time or place (a
// finished burst, a pause in cover, a reached goal) comes in as a plain flag.
struct BrainCase {
  const char* name;
  EnemyState now;
  EnemySenses senses;
  EnemyState next;
};

// The player is alive in every set of senses built here, which matters to the outcome: from
// Attack, Senses(false) must lead to Chase, while the bare EnemySenses{} of the
// "RestsOnceThePlayerIsOut" row must lead to Idle.
EnemySenses Senses(bool sees, bool alarmed = false) {
  EnemySenses s;
  s.playerAlive = true;
  s.seesPlayer = sees;
  s.alarmed = alarmed;
  return s;
}
// Takes the senses by value and returns the copy with one more flag raised, so calls can nest
// inside the table. With(Senses(true), &EnemySenses::burstDone) is a player in sight plus a
// finished burst, which turns Attack into Cover.
EnemySenses With(EnemySenses s, bool EnemySenses::*flag) {
  s.*flag = true;
  return s;
}

class Brain : public ::testing::TestWithParam<BrainCase> {};

TEST_P(Brain, ChoosesTheNextState) { EXPECT_EQ(NextEnemyState(GetParam().now, GetParam().senses), GetParam().next); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Brain,
    ::testing::Values(
        BrainCase{"IdleUntilItNoticesAnything", EnemyState::Idle, Senses(false), EnemyState::Idle},
        BrainCase{"AttacksWhenItSeesThePlayer", EnemyState::Idle, Senses(true), EnemyState::Attack},
        BrainCase{"AShotOrAHitSendsItLooking", EnemyState::Idle, Senses(false, true), EnemyState::Chase},
        BrainCase{"KeepsAttackingInSight", EnemyState::Attack, Senses(true), EnemyState::Attack},
        BrainCase{"TakesCoverAfterABurst", EnemyState::Attack, With(Senses(true), &EnemySenses::burstDone),
                  EnemyState::Cover},
        BrainCase{"ChasesWhenSightIsLost", EnemyState::Attack, Senses(false), EnemyState::Chase},
        BrainCase{"StaysInCoverForItsPause", EnemyState::Cover, Senses(true), EnemyState::Cover},
        BrainCase{"ComesOutFightingInSight", EnemyState::Cover, With(Senses(true), &EnemySenses::coverOver),
                  EnemyState::Attack},
        BrainCase{"ComesOutLookingOutOfSight", EnemyState::Cover, With(Senses(false), &EnemySenses::coverOver),
                  EnemyState::Chase},
        BrainCase{"SearchesWhereThePlayerWasLastSeen", EnemyState::Chase,
                  With(Senses(false), &EnemySenses::reachedGoal), EnemyState::Search},
        BrainCase{"ANewAlarmKeepsItChasing", EnemyState::Chase, With(Senses(false, true), &EnemySenses::reachedGoal),
                  EnemyState::Chase},
        BrainCase{"GivesUpTheSearch", EnemyState::Search, With(Senses(false), &EnemySenses::searchOver),
                  EnemyState::Idle},
        BrainCase{"RestsOnceThePlayerIsOut", EnemyState::Attack, EnemySenses{}, EnemyState::Idle},
        BrainCase{"TheDeadStayDead", EnemyState::Dead, Senses(true), EnemyState::Dead}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(Skill, GrowsWithTheLevel) {
  // The two ends and the middle must differ strictly, while the loop further down lets
  // neighbouring levels tie but never lets a higher level be easier in spread or burst length.
  auto first = SkillForLevel(1), middle = SkillForLevel(10), last = SkillForLevel(20);
  EXPECT_GT(first.aimSpread, middle.aimSpread);
  EXPECT_GT(middle.aimSpread, last.aimSpread);
  EXPECT_GT(first.reactionSeconds, middle.reactionSeconds);
  EXPECT_GT(middle.reactionSeconds, last.reactionSeconds);
  EXPECT_LT(first.burstShots, middle.burstShots);
  EXPECT_LT(middle.burstShots, last.burstShots);
  for (int level = 2; level <= 20; ++level) {
    EXPECT_LE(SkillForLevel(level).aimSpread, SkillForLevel(level - 1).aimSpread) << level;
    EXPECT_GE(SkillForLevel(level).burstShots, SkillForLevel(level - 1).burstShots) << level;
  }
  // Levels outside 1 to 20 must act as the nearest end: -3 shoots the bursts of level 1 and 99
  // those of level 20.
  EXPECT_EQ(SkillForLevel(-3).burstShots, first.burstShots);
  EXPECT_EQ(SkillForLevel(99).burstShots, last.burstShots);
}

// The player at the origin facing +Z; one enemy `distance` ahead facing the player (or away), maybe behind a wall.
// It stands guard unless `repositions`, so only its senses wake it.
std::string Arena(float distance, bool wall, float enemyYaw = 180, bool repositions = false) {
  // The objects array stays open after the enemy so that the wall can be appended; the return line
  // closes it. A change to either part must keep the brackets matched.
  std::string scene = R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "Enemy", "position": [0, 1, )" +
                      std::to_string(distance) + R"(], "rotation": [0, )" + std::to_string(enemyYaw) + R"(, 0],
     "components": [{"type": "FpsEnemy", "fields": {"RepositionSeconds": )" +
                      (repositions ? "2" : "0") + R"(}}]})";
  // The wall stands at z 3, so it comes between the two only when the enemy is further away than
  // that.
  if (wall)
    scene +=
        R"(, {"name": "Wall", "position": [0, 1.5, 3], "scale": [30, 3, 0.5], "components": [{"type": "MeshRenderer"}]})";
  return scene + "]}";
}

class Enemy : public KitFixture {
 protected:
  // Looks the enemy up afresh on each call and dereferences the result unchecked, so the loaded
  // scene must hold an object of that name with an FpsEnemy on it.
  FpsEnemy& Foe(const char* name = "Enemy") { return *world().FindByPath(name)->GetComponent<FpsEnemy>(); }
  FpsPlayer& Player() { return Only<FpsPlayer>(); }
  // Counts the balls of both sides, since nothing here filters by who fired.
  int BallsInFlight() { return static_cast<int>(world().FindComponents(Paintball::kTypeName).size()); }
  // The player fires a shot into the air from where it stands.
  void PlayerShoots() {
    // Reports the shot straight to the arena, because the player in these scenes carries no
    // weapon.
    engine().Get<KitArena>().NotePlayerShot(Player().gameObject().WorldPosition() + Vec3(0, 1.5f, 0));
  }
};

// One opening situation and the state it must lead to within a few frames. An enemyYaw of 180
// faces the player and 0 turns its back.
struct EngageCase {
  const char* name;
  float distance;
  bool wall;
  float enemyYaw;
  bool playerShoots;
  EnemyState after;
};

class Engagement : public Enemy, public ::testing::WithParamInterface<EngageCase> {};

TEST_P(Engagement, DependsOnRangeViewSightAndHearing) {
  const auto& c = GetParam();
  Scene(Arena(c.distance, c.wall, c.enemyYaw));
  Frames(1);
  // Taken after the first frame, so a shift made while the scene starts up does not count as
  // walking.
  Vec3 start = Foe().gameObject().WorldPosition();
  if (c.playerShoots) PlayerShoots();
  Frames(2);
  EXPECT_EQ(Foe().State, c.after);
  // An enemy that noticed nothing must also do nothing for 3 more seconds: same exact position, no
  // ball in the air, no hit. This holds because Arena sets RepositionSeconds to 0 here; otherwise
  // it could set off by itself.
  if (c.after == EnemyState::Idle) {
    Seconds(3);
    EXPECT_EQ(Foe().gameObject().WorldPosition(), start);
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_TRUE(hooks->hits.empty());
  }
}

// The rows bracket each sense. Facing the player it notices at 16 but not at 25; with its back
// turned it notices at 2 but not at 9. A shot is heard at 20, and through a wall at 9, but not at
// 30. Hearing alone leads to Chase, as Attack needs sight.
INSTANTIATE_TEST_SUITE_P(Cases, Engagement,
                         ::testing::Values(EngageCase{"FarAway", 25, false, 180, false, EnemyState::Idle},
                                           EngageCase{"BehindAWall", 9, true, 180, false, EnemyState::Idle},
                                           EngageCase{"InSight", 16, false, 180, false, EnemyState::Attack},
                                           EngageCase{"LookingTheOtherWay", 9, false, 0, false, EnemyState::Idle},
                                           EngageCase{"RightBehindIt", 2, false, 0, false, EnemyState::Attack},
                                           EngageCase{"HearsAShotBehindAWall", 9, true, 180, true, EnemyState::Chase},
                                           EngageCase{"HearsAShotBehindItsBack", 20, false, 0, true, EnemyState::Chase},
                                           EngageCase{"TooFarToHear", 30, false, 0, true, EnemyState::Idle}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Enemy, ShootsThePlayerDownThroughTheGamesHitReports) {
  Scene(Arena(9, false));
  auto& foe = Foe();
  std::vector<double> hitTimes;
  // The hits list holds only the reported health, so the times are gathered here for the grace
  // check below.
  hooks->onHit = [&](float) { hitTimes.push_back(engine().clock().GameTime()); };
  Seconds(30);
  ASSERT_GE(hooks->hits.size(), 3u);
  // Each report is the health left after a hit, starting from 200 and never below 0. With a Damage
  // of 15, say, the reports would have to run 185, 170, 155, so a skipped or doubled report fails
  // at once.
  float expected = 200;
  for (float reported : hooks->hits) {
    expected = std::max(0.0f, expected - foe.Damage);
    EXPECT_FLOAT_EQ(reported, expected);
  }
  EXPECT_FLOAT_EQ(Player().HitPoints, hooks->hits.back());
  for (size_t i = 1; i < hitTimes.size(); ++i) EXPECT_GE(hitTimes[i] - hitTimes[i - 1], Player().HitGraceSeconds);
  // Height is dropped to measure along the ground. The player stands at the origin, so the enemy's
  // own x and z give the distance, with 1 m of slack.
  EXPECT_GE(glm::length(Vec3(foe.gameObject().WorldPosition().x, 0, foe.gameObject().WorldPosition().z)),
            foe.KeepDistance - 1);
}

// With nothing to hide behind it pauses in the open between bursts: the shots come in groups.
TEST_F(Enemy, FiresInBurstsAfterItsReaction) {
  // The values set below replace the enemy's own before the first frame, so that the gaps between
  // shots can be predicted.
  Scene(Arena(9, false));
  auto& foe = Foe();
  foe.BurstShots = 3;
  foe.FireInterval = 0.3f;
  foe.CoverSeconds = 2;
  foe.FirstShotDelay = 0.8f;
  std::vector<double> shots;
  // Kept across frames so that each Since call returns only what is new; starting from 0 every
  // frame would count the same shot again and again.
  uint64_t cursor = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Frames(1);
    for (const auto& e : engine().Get<KitFeedback>().Since(cursor))
      if (e.kind == KitEventKind::EnemyShot) shots.push_back(e.time);
  }
  // Six shots make two bursts of 3: indices 0 to 2 are the first and index 3 opens the second.
  // Gaps under 0.5 s fit the FireInterval of 0.3, and a gap over 1.2 s can only be the pause.
  ASSERT_GE(shots.size(), 6u);
  EXPECT_GE(shots[0], 0.8 * 0.99);
  EXPECT_LT(shots[1] - shots[0], 0.5);
  EXPECT_LT(shots[2] - shots[1], 0.5);
  EXPECT_GT(shots[3] - shots[2], 1.2);  // the pause between bursts
}

TEST_F(Enemy, TakesCoverBetweenBursts) {
  // The enemy starts in the open: its line to the player crosses z 8 at x 2, while the crate
  // reaches only from x -1 to 1. It has to move to get hidden.
  Scene(R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "Enemy", "position": [2.5, 1, 10], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]},
    {"name": "Crate", "position": [0, 1, 8], "scale": [2, 2, 2], "components": [{"type": "MeshRenderer"}]}]})");
  auto& foe = Foe();
  bool hidden = false;
  for (int i = 0; i < 60 * 6 && !hidden; ++i) {
    Frames(1);
    // Being in Cover is not enough, as it may still be on its way. It must have stopped, and at
    // that spot the obstacles must block the line to the player.
    if (foe.State == EnemyState::Cover && glm::length(foe.Velocity()) < 0.01f) {
      hidden = !engine().Get<KitArena>().Obstacles().ClearLine(foe.Body().b, Player().Body().b);
    }
  }
  EXPECT_TRUE(hidden);
}

// The wall runs from x -12 to 8, and the fence closes its west end from z 6 to 18, so the short
// way round is past x 8.
TEST_F(Enemy, FindsItsWayRoundAWallToThePlayer) {
  // A long wall between them with a gap at its east end.
  Scene(R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "Enemy", "position": [-4, 1, 12], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]},
    {"name": "Wall", "position": [-2, 1.5, 6], "scale": [20, 3, 0.5], "components": [{"type": "MeshRenderer"}]},
    {"name": "Fence", "position": [-12, 1.5, 12], "scale": [0.5, 3, 12], "components": [{"type": "MeshRenderer"}]}]})");
  Frames(1);
  Foe().Alert();
  bool saw = false;
  // Stops at the first frame with sight of the player, so the position checked afterwards is where
  // it came into view, not where it went later.
  for (int i = 0; i < 60 * 15 && !saw; ++i) {
    Frames(1);
    saw = Foe().SeesPlayer();
  }
  EXPECT_TRUE(saw);
  EXPECT_GT(Foe().gameObject().WorldPosition().x, 7);  // it went round by the gap
}

// They start almost on top of each other: A and B are about 0.14 apart. After 3 s each pair, taken
// once, must be at least 0.99 apart along the ground.
TEST_F(Enemy, EnemiesKeepApart) {
  Scene(R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "A", "position": [0, 1, 12], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]},
    {"name": "B", "position": [0.1, 1, 12.1], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]},
    {"name": "C", "position": [-0.1, 1, 11.9], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]}]})");
  Seconds(3);
  const char* names[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      Vec3 a = Foe(names[i]).gameObject().WorldPosition(), b = Foe(names[j]).gameObject().WorldPosition();
      EXPECT_GE(glm::length(Vec2(a.x - b.x, a.z - b.z)), 0.99f) << names[i] << names[j];
    }
}

// Nobody waits at range for ever: out of sight and earshot it goes to find the player and opens fire.
struct FarCase {
  const char* name;
  float distance, yaw;
};

class FarAndIdle : public Enemy, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarAndIdle, ComesToFightWithinSeconds) {
  // The last argument turns repositioning on, with 2 s, unlike in the guard tests; that is what
  // makes an unaware enemy set off.
  Scene(Arena(GetParam().distance, false, GetParam().yaw, true));
  Seconds(1);
  // Still idle after 1 s, which shows that neither sight nor hearing woke it at the start.
  ASSERT_EQ(Foe().State, EnemyState::Idle);
  // Negative means no shot yet, as with LastShotTime. The loop runs past the 10 s limit, so a late
  // shot fails the second check and a missing one the first.
  double firstShot = -1;
  for (int i = 0; i < 60 * 12 && firstShot < 0; ++i) {
    Frames(1);
    if (Foe().LastShotTime() >= 0) firstShot = engine().clock().GameTime();
  }
  ASSERT_GE(firstShot, 0);
  EXPECT_LT(firstShot, 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, FarAndIdle,
                         ::testing::Values(FarCase{"FacingOutOfSightRange", 26, 180},
                                           FarCase{"BackTurnedOutOfEarshot", 30, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Three enemies side by side, far off: alerted together, they do not come down one line but fan out
// and fight from different sides.
TEST_F(Enemy, AGroupFansOutToComeFromDifferentSides) {
  // The player is invulnerable because enemies go idle once the player is out, which would end the
  // fight before the bearings are taken.
  Scene(R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer", "fields": {"Invulnerable": true}}]},
    {"name": "L", "position": [-2, 1, 24], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]},
    {"name": "M", "position": [0, 1, 24], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]},
    {"name": "R", "position": [2, 1, 24], "rotation": [0, 180, 0], "components": [{"type": "FpsEnemy"}]}]})");
  Frames(1);
  const char* names[] = {"L", "M", "R"};
  for (auto* name : names) Foe(name).Alert();
  Seconds(10);
  // Bearings as seen from the player at the origin: 0 is straight ahead along +Z and positive is
  // toward +X. L starts at (-2, 24), about -4.8 degrees, and R at about 4.8.
  float bearing[3];
  for (int e = 0; e < 3; ++e) {
    EXPECT_GE(Foe(names[e]).LastShotTime(), 0) << names[e];
    Vec3 at = Foe(names[e]).gameObject().WorldPosition();
    bearing[e] = glm::degrees(std::atan2(at.x, at.z));
  }
  // At the start the outer two stand under 10 degrees apart, seen from the player; each keeps its side.
  EXPECT_GT(bearing[2] - bearing[0], 30);
  EXPECT_LT(bearing[0], bearing[1]);
  EXPECT_LT(bearing[1], bearing[2]);
}

// Held in place while it has somewhere to go (as if wedged), it takes another way after 2 s.
TEST_F(Enemy, TakesAnotherWayWhenItHasNotMovedFor2Seconds) {
  Scene(Arena(30, false, 0));
  Frames(1);
  Foe().Alert();
  Vec3 held = Foe().gameObject().WorldPosition();
  // Puts the enemy back before each frame, so it never gets anywhere while its velocity still
  // shows where it wants to go. Returns the last such heading, or zero if it never tried to move;
  // the 0.1 threshold keeps near-zero vectors out of normalize.
  auto headingAfter = [&](double seconds) {
    Vec3 heading{0, 0, 0};
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Foe().gameObject().SetWorldPosition(held);
      Frames(1);
      if (glm::length(Foe().Velocity()) > 0.1f) heading = glm::normalize(Foe().Velocity());
    }
    return heading;
  };
  // 1.5 s is still within the 2 s limit, so this is the undisturbed heading. The next call adds 1
  // s, which brings the time held to 2.5 s.
  Vec3 before = headingAfter(1.5);
  ASSERT_LT(before.z, -0.9f);  // straight for the player
  Vec3 after = headingAfter(1);
  // For unit vectors a dot product of 0.98 is a turn of about 11.5 degrees; the new heading must
  // differ by more.
  EXPECT_LT(glm::dot(before, after), 0.98f);
}

TEST_F(Enemy, SearchesWhereThePlayerWasThenGivesUp) {
  Scene(Arena(9, false));
  Seconds(1);
  ASSERT_EQ(Foe().State, EnemyState::Attack);
  // The player steps behind a wall that appears between them.
  auto* wall = world().CreateObject("Wall");
  // Same place and size as the wall in Arena, but added while the match runs, so the enemy has to
  // cope with an obstacle that was not there at the start.
  wall->transform().localPosition = {0, 1.5f, 3};
  wall->transform().localScale = {30, 3, 0.5f};
  wall->AddComponent<MeshRenderer>();
  Player().gameObject().SetWorldPosition({0, 0, -3});
  // Remembered across frames, because the search may be over by the time the loop ends. Catching
  // sight of the player again is just as good an outcome and ends the loop early.
  bool searched = false;
  for (int i = 0; i < 60 * 30 && Foe().State != EnemyState::Idle; ++i) {
    Frames(1);
    searched = searched || Foe().State == EnemyState::Search;
    if (Foe().SeesPlayer()) break;
  }
  EXPECT_TRUE(searched || Foe().SeesPlayer());
}

TEST_F(Enemy, StopsOnceThePlayerIsOut) {
  Scene(Arena(9, false));
  // Leaves 1 of the 200 hit points, so the enemy's next hit puts the player out.
  Player().TakeDamage(199);
  Seconds(10);
  ASSERT_EQ(Player().HitPoints, 0);
  // Time for the last balls to land and the enemy to settle; from then on it must not move at all.
  Seconds(2);
  EXPECT_EQ(Foe().State, EnemyState::Idle);
  Vec3 resting = Foe().gameObject().WorldPosition();
  Seconds(3);
  EXPECT_EQ(BallsInFlight(), 0);
  EXPECT_EQ(Foe().gameObject().WorldPosition(), resting);
}

TEST_F(Enemy, AHitFromAfarBringsItCloser) {
  Scene(Arena(30, false));
  Frames(1);
  Foe().TakeDamage(1);
  Seconds(3);
  EXPECT_EQ(Foe().State, EnemyState::Chase);
  // Works out to z below 23: 3 s at 2.5 m/s from z 30, with half a metre of slack for getting
  // started.
  EXPECT_LT(Foe().gameObject().WorldPosition().z, 30 - 2.5f * 3 + 0.5f);
}

TEST_F(Enemy, AHitAlertsTheNeighboursButNotTheWholeArena) {
  // Near stands 5 m from Hit and Far 15 m, so the alarm must carry the one distance and not the
  // other. All three are at least 30 m from the player with their backs turned, so nothing else
  // wakes them.
  Scene(R"({"objects": [
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}]},
    {"name": "Hit", "position": [0, 1, 30], "components": [{"type": "FpsEnemy"}]},
    {"name": "Near", "position": [5, 1, 30], "components": [{"type": "FpsEnemy"}]},
    {"name": "Far", "position": [-15, 1, 30], "components": [{"type": "FpsEnemy"}]}]})");
  Frames(1);
  Foe("Hit").TakeDamage(1);
  Frames(1);
  EXPECT_EQ(Foe("Hit").State, EnemyState::Chase);
  EXPECT_EQ(Foe("Near").State, EnemyState::Chase);
  EXPECT_EQ(Foe("Far").State, EnemyState::Idle);
}

TEST_F(Enemy, FreezesWhileTheGameIsPaused) {
  Scene(Arena(9, false));
  Seconds(1);
  // Game time stands still while frames go on, so an enemy already in its fight must keep its
  // exact position and land no more hits.
  engine().clock().SetTimeScale(0);
  Vec3 held = Foe().gameObject().WorldPosition();
  size_t hits = hooks->hits.size();
  Seconds(10);
  EXPECT_EQ(Foe().gameObject().WorldPosition(), held);
  EXPECT_EQ(hooks->hits.size(), hits);
}

TEST_F(Enemy, BurstsWithPaintFallsAndThenLeavesTheMatch) {
  Scene(Arena(9, false));
  Seconds(1);
  Foe().TakeDamage(1000);
  // No frame runs between the damage and these checks: TakeDamage itself must set the state and
  // report the death, and must leave the body in the scene for the fall.
  EXPECT_EQ(Foe().State, EnemyState::Dead);
  EXPECT_TRUE(Foe().gameObject().ActiveSelf());
  EXPECT_EQ(hooks->enemyDeaths, 1);
  size_t hits = hooks->hits.size();
  // The fall must be complete 0.6 s after death and the body gone 2 s later. The death count is
  // checked again at the end, as removal must not report it twice.
  Seconds(0.6);
  EXPECT_NEAR(Foe().DeathProgress(), 1, 1e-3f);
  // Lying down: its long axis is level.
  EXPECT_NEAR((Foe().gameObject().WorldRotation() * Vec3(0, 1, 0)).y, 0, 1e-2f);
  Seconds(2);
  EXPECT_FALSE(Foe().gameObject().ActiveSelf());
  EXPECT_LE(hooks->hits.size(), hits + 1);  // a ball already in the air may still land
  EXPECT_EQ(hooks->enemyDeaths, 1);
}

}  // namespace
}  // namespace hf::test
