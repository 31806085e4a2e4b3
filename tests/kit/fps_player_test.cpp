// The kit's player: hit points, invulnerability, and the calls it makes.
#include "kit/fps_player.h"

#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

// Loads a player rig, changes its hit points through TakeDamage and Heal, and compares them with
// what the recording hooks were told. The start of the rig is reported once frames run, while hits
// are reported within the call itself. The rig has four sound sources, one on the root and three
// below it, two of which are in an inactive branch.
constexpr const char* kRig = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "AudioSource"}], "children": [
    {"name": "Steps", "components": [{"type": "AudioSource"}]},
    {"name": "HiddenGun", "active": false, "components": [{"type": "AudioSource"}], "children": [
      {"name": "Muzzle", "components": [{"type": "AudioSource"}]}]}]}]})";

using Player = KitFixture;

TEST_F(Player, StartsWithTheFullTwoHundredHitPoints) {
  Scene(kRig);
  EXPECT_EQ(Only<FpsPlayer>().HitPoints, 200);
  EXPECT_EQ(Only<FpsPlayer>().MaxHitPoints, 200);
}

// All four sources must arrive, including the inactive gun's and that of its child, so the search
// may not skip inactive objects. Three frames run to show that the start is not repeated.
TEST_F(Player, HandsEverySoundSourceOfTheRigToTheGameOnce) {
  Scene(kRig);
  Frames(3);
  ASSERT_EQ(hooks->playerStarts.size(), 1u);
  EXPECT_EQ(hooks->playerStarts[0].size(), 4u);
}

// The reported values are the hit points left after each hit, not the damage dealt.
struct HitCase {
  const char* name;
  bool invulnerable;
  std::vector<float> damages;
  float hitPoints;
  std::vector<float> reported;
};

class PlayerHits : public KitFixture, public ::testing::WithParamInterface<HitCase> {};

// The number of hits taken must equal the number of reports, so damage that is ignored counts in
// neither.
TEST_P(PlayerHits, ReportWhatIsLeftAfterEachHitTaken) {
  Scene(kRig);
  auto& player = Only<FpsPlayer>();
  player.Invulnerable = GetParam().invulnerable;
  for (float d : GetParam().damages) player.TakeDamage(d);
  EXPECT_FLOAT_EQ(player.HitPoints, GetParam().hitPoints);
  EXPECT_EQ(hooks->hits, GetParam().reported);
  EXPECT_EQ(player.HitsTaken(), static_cast<int>(GetParam().reported.size()));
}

// 200 - 50 - 25.5 - 100 gives the reports 150, 124.5 and 24.5. In the overkill case the second 150
// meets only 50 left, so the result is held at 0 and still reported. Zero damage, negative damage
// and hits on an invulnerable player report nothing, and negative damage must not heal.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerHits,
                         ::testing::Values(HitCase{"OneHit", false, {30}, 170, {170}},
                                           HitCase{"SeveralHits", false, {50, 25.5f, 100}, 24.5f, {150, 124.5f, 24.5f}},
                                           HitCase{"OverkillStopsAtZero", false, {150, 150}, 0, {50, 0}},
                                           HitCase{"InvulnerableTakesNoHit", true, {30, 500}, 200, {}},
                                           HitCase{"NoDamageIsNoHit", false, {0, -20}, 200, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

// 200 - 80 = 120 is the one value reported. Healing by 30 gives 150, and by 500 is cut off at 200;
// neither adds an entry to the hits.
TEST_F(Player, HealingStopsAtTheMaximumAndTellsTheGameNothing) {
  Scene(kRig);
  auto& player = Only<FpsPlayer>();
  player.TakeDamage(80);
  player.Heal(30);
  EXPECT_EQ(player.HitPoints, 150);
  player.Heal(500);
  EXPECT_EQ(player.HitPoints, 200);
  EXPECT_EQ(hooks->hits, std::vector<float>{120});
}

// The hooks are removed before the scene loads, so both the start and the hit run with no receiver
// and the hit points must still drop.
TEST_F(Player, PlaysAloneWithoutHooks) {
  engine().Get<ShooterKitLink>().Install(nullptr);
  Scene(kRig);
  Frames(1);
  Only<FpsPlayer>().TakeDamage(10);
  EXPECT_EQ(Only<FpsPlayer>().HitPoints, 190);
}

}  // namespace
}  // namespace hf::test
