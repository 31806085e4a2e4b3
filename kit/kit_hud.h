#pragma once
// The kit's own display over the match: a hit marker when one of the
// player's paintballs hits an enemy, a kill marker when an enemy goes down, a
// red flash at the screen's edge toward where a hit came from, a pulsing red
// rim while the player's hit points are low, and the selected weapon's
// paintballs with a reload bar. Shown only while the match runs (a player rig is out and game time
// flows): the pause and result screens hide it.
//
// The flash edges are groups of images whose own alpha is their full
// strength, so a soft edge can be built of a few strips.
#include <cstdint>
#include <vector>

#include "kit/kit_feedback.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

class KitHud : public Component {
  HF_COMPONENT(KitHud)
 public:
  ObjectRef Display;  // everything below; hidden outside the match
  ObjectRef HitMarker;
  ObjectRef KillMarker;
  ObjectRef LowHealthWarning;  // a group of images (full alpha each), pulsing while hit points are low
  ObjectRef DamageLeft, DamageRight, DamageFront, DamageBack;
  Ref<Text> AmmoText;
  Ref<Text> MaxAmmoText;
  ObjectRef ReloadIndicator;  // shown while reloading
  Ref<Image> ReloadBar;       // filled as the reload goes on
  // The ammo panel sits in the corner, or left of the fire button while the
  // touch controls are up (x from the right edge, in canvas units).
  ObjectRef AmmoPanel;
  float AmmoCornerX = -190;
  float AmmoByTouchX = -560;
  float HitMarkerSeconds = 0.3f;
  float FlashSeconds = 0.8f;
  float KillMarkerSeconds = 0.7f;
  float LowHealthPulseSeconds = 1.0f;  // one beat of the low-health rim

  void Start() override;
  void Update() override;

  // 0..1 now: how strongly each edge flashes (left, right, front, back).
  float EdgeStrength(int edge) const;
  bool HitMarkerShown() const { return hitMarkerLeft_ > 0; }
  bool KillMarkerShown() const { return killMarkerLeft_ > 0; }
  bool LowHealthShown() const { return lowHealth_; }

 private:
  struct Edge {
    ObjectRef group;
    std::vector<std::pair<Ref<Image>, float>> images;  // each with its full alpha
    float strength = 0;
    float shownAlpha = -1;  // the alpha its images were last given: a quiet edge is not written each frame
  };
  void TakeEvents();
  void FlashToward(const Vec3& travel);
  void ShowAmmo();
  void PlaceAmmo();
  void Fade(float dt);
  void PulseLowHealth(float dt);

  uint64_t cursor_ = 0;
  std::vector<KitEvent> events_;  // this frame's, kept so a frame allocates nothing
  float hitMarkerLeft_ = 0;
  float killMarkerLeft_ = 0;
  Edge edges_[4];
  Edge lowHealthRim_;
  bool lowHealth_ = false;
  float pulse_ = 0;
  int shownAmmo_ = -1, shownMax_ = -1;
};

}  // namespace hf
