// Where the match's sounds sit for the player's ears, and the sound board
// placing an enemy's shot that way.
#include "kit/spatial_sound.h"

#include <gtest/gtest.h>

#include "kit/kit_feedback.h"
#include "kit/recording_hooks.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"

namespace hf::test {
namespace {

struct PlaceCase {
  const char* what;
  Vec3 source;
  float volume, pan;
};

class PlaceSoundTest : public ::testing::TestWithParam<PlaceCase> {};

// The listener at the origin looking along +Z, with +X on the right.
TEST_P(PlaceSoundTest, FallsWithDistanceAndPansToItsSide) {
  auto c = GetParam();
  auto placed = PlaceSound({{0, 0, 0}, {1, 0, 0}}, c.source, Hearing{3, 45, 0.85f});
  EXPECT_NEAR(placed.volume, c.volume, 1e-3f) << c.what;
  EXPECT_NEAR(placed.pan, c.pan, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sounds, PlaceSoundTest,
                         ::testing::Values(PlaceCase{"right here", {0, 0, 0}, 1, 0},
                                           PlaceCase{"close ahead", {0, 0, 2}, 1, 0},
                                           PlaceCase{"12 m ahead", {0, 0, 12}, 0.25f, 0},
                                           PlaceCase{"6 m right", {6, 0, 0}, 0.5f, 0.85f},
                                           PlaceCase{"6 m left", {-6, 0, 0}, 0.5f, -0.85f},
                                           PlaceCase{"ahead and right", {4, 0, 4}, 3 / 5.657f, 0.85f * 0.7071f},
                                           PlaceCase{"above counts for distance, not side", {0, 6, 0}, 0.5f, 0},
                                           PlaceCase{"beyond hearing", {0, 0, 46}, 0, 0}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

// A rig with a sound board, looking along +Z; an enemy's shot reported 10 m to its right.
constexpr const char* kRig = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "AudioSource"},
    {"type": "KitSoundBoard", "fields": {"EnemyShot": "EnemyShot", "PlayerHit": "PlayerHit"}}],
   "children": [{"name": "Camera", "position": [0, 1.7, 0], "components": [{"type": "Camera"}]}]}]})";

class SoundBoardTest : public KitFixture {};

TEST_F(SoundBoardTest, AnEnemysShotIsQuieterFarAwayAndOnItsSide) {
  Scene(kRig);
  Frames(1);
  ReportKitEvent(engine(), KitEventKind::EnemyShot, {10, 1.7f, 0});
  ReportKitEvent(engine(), KitEventKind::PlayerHit, {0, 1, 0});
  Frames(1);
  auto mix = engine().Get<AudioSystem>().Mix();
  ASSERT_EQ(mix.size(), 2u);
  EXPECT_EQ(mix[0].clip->name, "EnemyShot");
  EXPECT_NEAR(mix[0].gain, 0.3f, 1e-3f);
  EXPECT_NEAR(mix[0].pan, 0.85f, 1e-3f);
  EXPECT_EQ(mix[1].clip->name, "PlayerHit");
  EXPECT_NEAR(mix[1].gain, 1, 1e-3f);
  EXPECT_NEAR(mix[1].pan, 0, 1e-3f);
}

}  // namespace
}  // namespace hf::test
