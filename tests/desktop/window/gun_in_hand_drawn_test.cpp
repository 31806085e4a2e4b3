// Each gun held in a match, drawn in a phone-shaped off-screen window: the gun
// is found as what changes when its model is hidden. Every gun takes about the
// same share of the screen in the bottom right, and none reaches under the
// ammo counter, in its corner or where it moves for the touch controls. With
// HF_PICTURE_DIR set, the pictures are saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "open_window_match.h"
#include "picture_probe.h"
#include "platform/input/input_state.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"
#include "state/game_manager.h"
#include "state/weapon_slot.h"

namespace hf::test {
namespace {

// Half a 915x412 phone at 2.625, so the shape is a phone's and the picture small.
constexpr int kWidth = 1201, kHeight = 541;

struct GunOnScreen {
  int pixels = 0;
  int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;  // from the top-left, inclusive
  int inCorner = 0;  // pixels in the ammo counter's corner: below its top, right of its left
};

class GunInHandDrawn : public ::testing::Test {
 protected:
  void SetUp() override {
    match_ = OpenTestWindowMatch("gun-in-hand", kWidth, kHeight);
    ASSERT_TRUE(match_);
    GameManager::Instance()->UnlockEverything();
  }
  // Where gun `gun` shows in level 1, by the pixels that its model changes.
  GunOnScreen Measure(int gun, bool byTouch) {
    EXPECT_EQ(match_->StartLevel(1, gun), gun);
    if (byTouch) match_->engine().Get<InputState>().SetLastDevice(InputDevice::Touch);
    match_->Run(30);  // the weapon raised and still
    auto& weapons = *match_->engine().Get<KitArena>().Player()->gameObject().GetComponent<FpsWeaponHandler>();
    auto* model = weapons.WeaponInSlot(*WeaponSlotForGun(gun))->gameObject().FindChild("Model");
    match_->Draw();
    Frame held(*match_);
    Keep("gun" + std::to_string(gun) + (byTouch ? "_in_hand_touch" : "_in_hand"));
    model->SetActive(false);
    match_->Draw();
    Frame bare(*match_);
    model->SetActive(true);
    auto* counter = match_->engine().world().FindByPath("HudCanvas/Display/Ammo");
    UiRect box = counter ? ScreenRect(*counter).value_or(UiRect{}) : UiRect{};
    auto& shape = match_->engine().Get<Screen>().Shape();
    Vec2 a = shape.PixelAt({box.x0, box.y1});
    GunOnScreen seen;
    for (int y = 0; y < held.height(); ++y)
      for (int x = 0; x < held.width(); ++x) {
        if (Distance(held.At(x, y), bare.At(x, y)) < 40) continue;
        ++seen.pixels;
        seen.x0 = std::min(seen.x0, x), seen.x1 = std::max(seen.x1, x);
        seen.y0 = std::min(seen.y0, y), seen.y1 = std::max(seen.y1, y);
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (fx >= a.x && fy >= a.y) ++seen.inCorner;
      }
    return seen;
  }
  void Keep(const std::string& name) { KeepPicture(*match_, name); }

  std::unique_ptr<WindowMatch> match_;
};

// Before the in-hand places the gold gun took 1.5 times gun 1's share, its tank
// out to the corner, and the stocks of guns 2 and 3 ran under the counter
// that the touch controls move left of the fire button.
TEST_F(GunInHandDrawn, EveryGunTakesTheSameShareOfTheScreenClearOfTheAmmoCounter) {
  for (bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "touch controls" : "mouse and keys");
    GunOnScreen first = Measure(1, byTouch);
    ASSERT_GT(first.pixels, 0) << "gun 1 is not drawn";
    for (int gun = 1; gun <= 4; ++gun) {
      SCOPED_TRACE("gun " + std::to_string(gun));
      GunOnScreen seen = gun == 1 ? first : Measure(gun, byTouch);
      double share = static_cast<double>(seen.pixels) / first.pixels;
      EXPECT_GT(share, 0.7) << seen.pixels << " pixels against gun 1's " << first.pixels;
      EXPECT_LT(share, 1.4) << seen.pixels << " pixels against gun 1's " << first.pixels;
      EXPECT_EQ(seen.inCorner, 0) << "under the ammo counter";
      EXPECT_GT(seen.x0, kWidth / 2) << "in the right half";
      EXPECT_GT(seen.y0, kHeight / 2) << "in the lower half";
    }
  }
}

}  // namespace
}  // namespace hf::test
