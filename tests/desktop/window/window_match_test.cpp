// The match drawn in an off-screen window: what the player sees of hits,
// damage and ammunition, and what each graphics quality draws at. Pictures
// are sampled at the spots the display puts things (1920x1080 reference units
// drawn into a 1280x720 window). With HF_PICTURE_DIR set, the pictures are
// also saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "app/window/window_match.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "kit/kit_feedback.h"
#include "kit/paintball.h"
#include "open_window_match.h"
#include "platform/app/application.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/render/quality_preset.h"
#include "state/game_manager.h"
#include "state/weapon_slot.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

constexpr float kPixelsPerUnit = 1280.0f / 1920.0f;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class Picture {
 public:
  explicit Picture(WindowMatch& match) { pixels_ = match.Picture(width_, height_); }
  // At a point in reference units from the bottom-left.
  Rgb At(float refX, float refY) const {
    int x = std::clamp(static_cast<int>(refX * kPixelsPerUnit), 0, width_ - 1);
    int y = std::clamp(height_ - 1 - static_cast<int>(refY * kPixelsPerUnit), 0, height_ - 1);
    const uint8_t* p = pixels_.data() + 4 * (static_cast<size_t>(y) * width_ + x);
    return {p[0], p[1], p[2]};
  }
  // How many pixels of a reference-unit box pass `test`.
  int Count(float x0, float y0, float x1, float y1, const std::function<bool(Rgb)>& test) const {
    int n = 0;
    for (float y = y0; y < y1; y += 1 / kPixelsPerUnit)
      for (float x = x0; x < x1; x += 1 / kPixelsPerUnit) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
  int width() const { return width_; }

 private:
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
};

bool Reddish(Rgb c) { return c.r > 150 && c.r > c.g + 90 && c.r > c.b + 90; }
bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }

class WindowMatchTest : public WindowMatchFixture {
 protected:
  WindowMatchTest() : WindowMatchFixture("window-match") {}
  FpsWeaponHandler& Weapons() { return *Player().gameObject().GetComponent<FpsWeaponHandler>(); }
  // Runs frames until the kit reports `kind`; false after `limit` frames.
  bool RunUntil(KitEventKind kind, int limit) {
    auto& feedback = match_->engine().Get<KitFeedback>();
    uint64_t cursor = feedback.LastSerial();
    for (int i = 0; i < limit; ++i) {
      match_->Run(1);
      for (auto& e : feedback.Since(cursor))
        if (e.kind == kind) return true;
    }
    return false;
  }
  // An enemy's paintball coming at the player's chest from `offset` away.
  void ShootAtPlayerFrom(Vec3 offset) {
    Vec3 chest = Player().gameObject().WorldPosition() + Vec3(0, 1.1f, 0);
    PaintballShot shot;
    shot.origin = chest + offset;
    shot.velocity = -glm::normalize(offset) * 30.0f;
    shot.fromPlayer = false;
    shot.damage = 5;
    SpawnPaintball(match_->engine(), shot);
  }
};

// A locked gun never reaches the player's hands, as through the shop: the
// stored selection goes instead, and the gun 1 of a first start when that is
// locked too. An owned gun asked for is the one carried.
TEST_F(WindowMatchTest, ALevelStartsWithTheGunAskedForOnlyWhenItIsOwned) {
  struct Case {
    int owned;   // 0: only gun 1
    int stored;  // the stored selection, 1..4
    int asked, carried;
  };
  auto& game = *GameManager::Instance();
  for (auto c : {Case{0, 1, 4, 1}, Case{0, 3, 4, 1}, Case{3, 3, 4, 3}, Case{3, 3, 1, 1}, Case{4, 3, 4, 4}}) {
    SCOPED_TRACE("owned " + std::to_string(c.owned) + ", stored " + std::to_string(c.stored) + ", asked " +
                 std::to_string(c.asked));
    if (c.owned) game.GunsDataList[c.owned - 1]->IsLocked = false;
    game.SelectedGunIndex = c.stored - 1;
    EXPECT_EQ(match_->StartLevel(1, c.asked), c.carried);
    EXPECT_EQ(game.SelectedGun, game.GunsDataList[c.carried - 1]);
    EXPECT_EQ(Weapons().SelectedSlot(), *WeaponSlotForGun(c.carried));
  }
}

// Level 1, gun 4: the one enemy stands 23 m ahead; its paintballs never reach the player by themselves.
TEST_F(WindowMatchTest, AHitOnAnEnemyShowsTheHitMarker) {
  GameManager::Instance()->UnlockEverything();
  ASSERT_EQ(match_->StartLevel(1, 4), 4);
  // The marker's arms reach out diagonally from the crosshair, 16 to 30 units.
  auto armsShown = [&] {
    Picture shot(*match_);
    int shown = 0;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) shown += White(shot.At(960 + 23 * sx, 540 + 23 * sy)) ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(armsShown(), 0);
  ASSERT_TRUE(Weapons().Fire());
  ASSERT_TRUE(RunUntil(KitEventKind::EnemyHit, 90)) << "the shot never reached the enemy";
  match_->Run(1);  // the display shows what happened in the frame before
  Keep("hit_marker");
  EXPECT_EQ(armsShown(), 4);
  match_->Run(30);
  EXPECT_EQ(armsShown(), 0) << "the marker fades";
}

TEST_F(WindowMatchTest, AHitFlashesTheEdgeItCameFrom) {
  match_->StartLevel(1, 1);
  struct Case {
    const char* from;
    Vec3 offset;  // from the player, who looks along +Z with +X on the right
    float flashX, flashY, calmX, calmY;
  };
  for (const Case& c : {Case{"left", {-4, 0, 0}, 12, 540, 1908, 540}, Case{"right", {4, 0, 0}, 1908, 540, 12, 540},
                        Case{"ahead", {0, 0, 4}, 960, 1070, 960, 10}}) {
    match_->Run(60);  // the last flash and the grace after a hit are over
    ShootAtPlayerFrom(c.offset);
    ASSERT_TRUE(RunUntil(KitEventKind::PlayerHit, 20)) << c.from;
    match_->Run(1);
    Keep(std::string("damage_") + c.from);
    Picture shot(*match_);
    EXPECT_TRUE(Reddish(shot.At(c.flashX, c.flashY))) << "a hit from the " << c.from;
    EXPECT_FALSE(Reddish(shot.At(c.calmX, c.calmY))) << "a hit from the " << c.from;
  }
}

TEST_F(WindowMatchTest, TheAmmoCounterShowsThePaintballsLeftAndTheReload) {
  match_->StartLevel(1, 1);
  // Played with the mouse, the counter's digits sit in the lower right corner.
  auto digits = [&] { return Picture(*match_).Count(1600, 70, 1780, 150, White); };
  int full = digits();
  EXPECT_GT(full, 30) << "no digits drawn";
  auto& weapon = *Weapons().SelectedWeapon();
  weapon.Ammo = 1;
  match_->Run(1);
  ASSERT_TRUE(Weapons().Fire());
  match_->Run(2);
  ASSERT_TRUE(weapon.Reloading());
  Keep("reloading");
  Picture reloading(*match_);
  // The reload bar fills in orange below the counter, and "RELOADING" shows above it.
  EXPECT_GT(reloading.Count(1600, 6, 1860, 18, [](Rgb c) { return c.r > 200 && c.g > 100 && c.g < 200 && c.b < 80; }),
            0);
  EXPECT_GT(reloading.Count(1600, 175, 1860, 205, [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 140; }), 20);
  EXPECT_NE(reloading.Count(1600, 70, 1780, 150, White), full) << "0 is not drawn like 100";
}

TEST_F(WindowMatchTest, EachQualityDrawsAtItsOwnSize) {
  match_->StartLevel(1, 1);
  std::set<std::pair<int, int>> sizes;
  for (int quality : {0, 1, 2}) {
    match_->engine().Get<Application>().SetQualityLevel(quality);
    match_->Run(1);
    auto size = match_->surface().renderer().LastRenderSize();
    auto want = ScaledRenderSize(1280, 720, QualityPresetFor(quality));
    EXPECT_EQ(size, want) << "quality " << quality;
    sizes.insert({size.width, size.height});
    Keep("quality_" + std::to_string(quality));
  }
  EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{640, 360}, {960, 540}, {1280, 720}}));
}

// The menu behind the match: drawn whole at every quality (its pictures are compared by eye when the drawing changes).
TEST_F(WindowMatchTest, TheMainMenuDrawsAtEveryQuality) {
  match_->StartMainMenu();
  match_->Run(120);
  for (int quality : {1, 2}) {
    match_->engine().Get<Application>().SetQualityLevel(quality);
    match_->Run(1);
    Keep("main_menu_quality_" + std::to_string(quality));
    Picture shot(*match_);
    EXPECT_GT(shot.Count(0, 0, 1920, 1080, White), 100) << "its labels";
  }
}

// The menu's tint folded into the 3D pass and its panels off screen left out
// must not change what the player sees.
TEST_F(WindowMatchTest, TheMenuLooksTheSameDrawnWithoutItsShortcuts) {
  match_->StartMainMenu();
  match_->Run(120);
  auto pixels = [&] {
    int w = 0, h = 0;
    auto p = match_->Picture(w, h);
    EXPECT_EQ(w * h * 4, static_cast<int>(p.size()));
    return p;
  };
  auto quick = pixels();
  match_->surface().renderer().SetUiShortcuts(false);
  match_->Draw();
  auto whole = pixels();
  match_->surface().renderer().SetUiShortcuts(true);
  ASSERT_EQ(quick.size(), whole.size());
  int worst = 0;
  for (size_t i = 0; i < quick.size(); ++i) worst = std::max(worst, std::abs(quick[i] - whole[i]));
  EXPECT_LE(worst, 2) << "a channel differs by " << worst;
}

// Round shapes are cut coarsely unless close enough to show their facets; a
// player must not see the difference from cutting every one finely.
TEST_F(WindowMatchTest, TheCoarseCutOfRoundShapesLooksLikeTheFineOne) {
  auto& renderer = match_->surface().renderer();
  size_t differingAnywhere = 0;
  auto compare = [&](const std::string& what) {
    int w = 0, h = 0;
    auto coarse = match_->Picture(w, h);
    renderer.SetAlwaysFineMeshes(true);
    match_->Draw();
    auto fine = match_->Picture(w, h);
    renderer.SetAlwaysFineMeshes(false);
    ASSERT_EQ(coarse.size(), fine.size());
    size_t differing = 0;
    for (size_t i = 0; i + 3 < coarse.size(); i += 4) {
      int worst = 0;
      for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(coarse[i + c] - fine[i + c]));
      differing += worst > 20 ? 1 : 0;  // beyond 8% of a channel
    }
    differingAnywhere += differing;
    EXPECT_LE(static_cast<double>(differing), 0.005 * static_cast<double>(w * h)) << what << ": " << differing;
  };
  match_->StartMainMenu();
  match_->Run(120);
  compare("main menu");
  for (int level : {1, 10, 16, 17, 18, 20}) {
    match_->StartLevel(level, 1);
    match_->Run(30);
    compare("level " + std::to_string(level));
  }
  EXPECT_GT(differingAnywhere, 0u) << "the fine cut was never drawn";
}

// Pictures for the kit's page: each arena with a full level's enemies in view.
TEST_F(WindowMatchTest, EachArenaShowsItsEnemies) {
  GameManager::Instance()->UnlockEverything();
  for (int level : {16, 17, 18}) {
    match_->StartLevel(level, 1 + level % 4);
    match_->engine().Get<Application>().SetQualityLevel(2);
    // Closer in, so the enemies wake and raise their guns; a few shots leave paint about.
    Player().gameObject().transform().localPosition = Vec3(0, 0, -5);
    Player().gameObject().transform().localRotation = Quat(1, 0, 0, 0);
    Player().Invulnerable = true;
    for (int shot = 0; shot < 6; ++shot) {
      match_->Run(20);
      Weapons().Fire();
    }
    match_->Run(8);
    Keep("arena_level" + std::to_string(level));
    Picture shot(*match_);
    EXPECT_GT(shot.width(), 0);
  }
}

}  // namespace
}  // namespace hf::test
