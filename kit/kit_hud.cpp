/*
 * Shows the match's events and the player's state as markers, edge flashes, a pulsing rim and
 * ammunition figures. Each frame, new events come from the feedback log through a private cursor
 * and become timers and edge strengths; fading then runs these down and writes them to the images.
 * Low health and ammunition don't come from events but are read from the player the arena gives.
 * Start must record the images' alphas before the first fade, since fading overwrites them.
 */
#include "kit/kit_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"

namespace hf {

HF_DEFINE_COMPONENT(KitHud)
void KitHud::Reflect(TypeBuilder<KitHud>& t) {
  HF_FIELD(t, Display);
  HF_FIELD(t, HitMarker);
  HF_FIELD(t, KillMarker);
  HF_FIELD(t, LowHealthWarning);
  HF_FIELD(t, DamageLeft);
  HF_FIELD(t, DamageRight);
  HF_FIELD(t, DamageFront);
  HF_FIELD(t, DamageBack);
  HF_FIELD(t, AmmoText);
  HF_FIELD(t, MaxAmmoText);
  HF_FIELD(t, AmmoPanel);
  HF_FIELD(t, AmmoCornerX);
  HF_FIELD(t, AmmoByTouchX);
  HF_FIELD(t, ReloadIndicator);
  HF_FIELD(t, ReloadBar);
  HF_FIELD(t, HitMarkerSeconds);
  HF_FIELD(t, FlashSeconds);
  HF_FIELD(t, KillMarkerSeconds);
  HF_FIELD(t, LowHealthPulseSeconds);
}

namespace {

enum { kLeft, kRight, kFront, kBack };

// A hit of unknown direction lights every edge this much.
constexpr float kUndirectedFlash = 0.6f;

// Records each image's alpha as found, the full strength that later fades multiply. The object
// itself counts as well as its children, at any depth.
void CollectImages(SceneObject& object, std::vector<std::pair<Ref<Image>, float>>& out) {
  if (auto* image = object.GetComponent<Image>()) out.emplace_back(Ref<Image>(image), image->color.a);
  for (auto* child : object.Children()) CollectImages(*child, out);
}

// An unset reference is skipped, so parts of the display may be left out.
void SetActiveIfChanged(const ObjectRef& object, bool active) {
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void KitHud::Start() {
  cursor_ = engine().Get<KitFeedback>().LastSerial();
  ObjectRef* groups[4] = {&DamageLeft, &DamageRight, &DamageFront, &DamageBack};
  for (int i = 0; i < 4; ++i) {
    edges_[i].group = *groups[i];
    if (edges_[i].group) CollectImages(*edges_[i].group.get(), edges_[i].images);
  }
  lowHealthRim_.group = LowHealthWarning;
  if (LowHealthWarning) CollectImages(*LowHealthWarning.get(), lowHealthRim_.images);
  // With no time passed, this only writes the starting state: both markers hidden and the edges at
  // alpha 0.
  Fade(0);
  PulseLowHealth(0);
}

float KitHud::EdgeStrength(int edge) const { return edge >= 0 && edge < 4 ? edges_[edge].strength : 0; }

void KitHud::Update() {
  auto* player = engine().Get<KitArena>().Player();
  bool running = player && engine().clock().TimeScale() > 0;
  SetActiveIfChanged(Display, running);
  // Taken even while the display is hidden, so the cursor keeps up and old events don't pile up
  // for its return.
  TakeEvents();
  if (!running) return;
  Fade(engine().clock().DeltaTime());
  PulseLowHealth(engine().clock().DeltaTime());
  PlaceAmmo();
  ShowAmmo();
}

void KitHud::PlaceAmmo() {
  if (!AmmoPanel) return;
  bool byTouch = engine().Get<InputState>().LastDevice() == InputDevice::Touch;
  auto& at = AmmoPanel->transform().localPosition;
  float x = byTouch ? AmmoByTouchX : AmmoCornerX;
  if (at.x != x) at.x = x;
}

void KitHud::TakeEvents() {
  double now = engine().clock().GameTime();
  engine().Get<KitFeedback>().Since(cursor_, events_);
  for (auto& e : events_) {
    float age = static_cast<float>(now - e.time);
    // The age is taken off the showing time: a hit reported 0.1 s ago shows for 0.2 s of the
    // default 0.3.
    if (e.kind == KitEventKind::EnemyHit && e.byPlayer && age < HitMarkerSeconds)
      hitMarkerLeft_ = HitMarkerSeconds - age;
    if (e.kind == KitEventKind::PlayerHit && age < FlashSeconds) FlashToward(e.direction);
    if (e.kind == KitEventKind::EnemyKilled && age < KillMarkerSeconds) {
      killMarkerLeft_ = KillMarkerSeconds - age;
      hitMarkerLeft_ = 0;  // the kill marker takes the hit marker's place
    }
  }
}

// `travel` is where the paintball was going; the flash is on the side it came from.
void KitHud::FlashToward(const Vec3& travel) {
  auto* player = engine().Get<KitArena>().Player();
  Vec3 from = -travel;
  from.y = 0;
  // A zero or purely vertical direction has no length left once y is dropped, and could not be
  // normalised below.
  if (!player || glm::length(from) < 1e-4f) {
    for (auto& edge : edges_) edge.strength = std::max(edge.strength, kUndirectedFlash);
    return;
  }
  Vec3 local = glm::inverse(glm::normalize(player->gameObject().WorldRotation())) * glm::normalize(from);
  // In the player's own frame +x is right and +z is ahead. Dividing by the largest part lights the
  // main side fully: a hit from (0.6, 0, 0.8) gives front 1 and right 0.75.
  float parts[4] = {std::max(0.0f, -local.x), std::max(0.0f, local.x), std::max(0.0f, local.z),
                    std::max(0.0f, -local.z)};
  float strongest = *std::max_element(parts, parts + 4);
  for (int i = 0; i < 4; ++i) edges_[i].strength = std::max(edges_[i].strength, parts[i] / strongest);
}

void KitHud::Fade(float dt) {
  hitMarkerLeft_ = std::max(0.0f, hitMarkerLeft_ - dt);
  killMarkerLeft_ = std::max(0.0f, killMarkerLeft_ - dt);
  SetActiveIfChanged(HitMarker, hitMarkerLeft_ > 0);
  SetActiveIfChanged(KillMarker, killMarkerLeft_ > 0);
  // A full flash lasts FlashSeconds: at 0.8 s, a frame of 0.016 s takes off 0.02. A setting of
  // zero clears it in one step instead of dividing by zero.
  float fall = FlashSeconds > 0 ? dt / FlashSeconds : 1;
  for (auto& edge : edges_) {
    edge.strength = std::max(0.0f, edge.strength - fall);
    SetActiveIfChanged(edge.group, edge.strength > 0);
    // Eased, so the flash is bright at first and dies away softly.
    float alpha = edge.strength * edge.strength;
    if (alpha == edge.shownAlpha) continue;
    edge.shownAlpha = alpha;
    for (auto& [image, full] : edge.images)
      if (image) image->color.a = full * alpha;
  }
}

void KitHud::ShowAmmo() {
  auto* player = engine().Get<KitArena>().Player();
  auto* handler = player ? player->gameObject().GetComponent<FpsWeaponHandler>() : nullptr;
  auto* weapon = handler ? handler->SelectedWeapon() : nullptr;
  if (!weapon) return;
  // The strings are built only when a number changes, so both comparisons must come before the
  // shown values are updated.
  if (weapon->Ammo != shownAmmo_ && AmmoText) AmmoText->text = std::to_string(weapon->Ammo);
  if (weapon->MaxAmmo != shownMax_ && MaxAmmoText) MaxAmmoText->text = "/ " + std::to_string(weapon->MaxAmmo);
  shownAmmo_ = weapon->Ammo;
  shownMax_ = weapon->MaxAmmo;
  SetActiveIfChanged(ReloadIndicator, weapon->Reloading());
  if (ReloadBar && weapon->Reloading()) ReloadBar->SetFillAmount(weapon->ReloadProgress());
}

// A heartbeat: the rim swells quickly and ebbs, never fading out wholly while the warning holds.
void KitHud::PulseLowHealth(float dt) {
  auto* player = engine().Get<KitArena>().Player();
  lowHealth_ = player && player->Low();
  SetActiveIfChanged(LowHealthWarning, lowHealth_);
  if (!lowHealth_) {
    pulse_ = 0;
    return;
  }
  float beat = LowHealthPulseSeconds > 0 ? LowHealthPulseSeconds : 1;
  pulse_ = std::fmod(pulse_ + dt, beat);
  float phase = pulse_ / beat;
  // The strength falls from 1 at the start of a beat to about 0.48 halfway and 0.45 at its end,
  // then jumps back.
  float strength = 0.45f + 0.55f * std::exp(-6 * phase);
  for (auto& [image, full] : lowHealthRim_.images)
    if (image) image->color.a = full * strength;
}

}  // namespace hf
