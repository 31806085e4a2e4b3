/*
 * Plays the animation chosen by actionType on the component's own object. OnEnable starts it,
 * either at once as a tween or through a delayed call, and OnDisable cancels blinking, resets the
 * SCALEONE case and kills the object's tweens. The shakes and the position punch loop on unscaled
 * time, while the logo punch and the growth run once. DoScale and ResetScale are not reached from
 * OnEnable and work on the parent instead. Delayed calls name their method by string, so a rename
 * must change those strings too.
 */
#include "presentation/ui_action_manager.h"

#include "platform/engine/engine.h"
#include "platform/tween/tween_system.h"

namespace hf {

HF_DEFINE_COMPONENT(UIActionManager)
void UIActionManager::Reflect(TypeBuilder<UIActionManager>& t) {
  HF_FIELD(t, actionType);
  HF_FIELD(t, Duration);
  HF_FIELD(t, Strength);
  HF_FIELD(t, Vibrato);
  HF_FIELD(t, Randomness);
  HF_FIELD(t, PDuration);
  HF_FIELD(t, PVibrato);
  HF_FIELD(t, PElasticity);
  HF_FIELD(t, ImagesToFade);
  HF_METHOD(t, ShakeScale);
  HF_METHOD(t, ShakePosition);
  HF_METHOD(t, Punch);
  HF_METHOD(t, ScaleOne);
  HF_METHOD(t, BlinkEye);
  HF_METHOD(t, PunchLogo);
  HF_METHOD(t, DoScale);
  HF_METHOD(t, ResetScale);
  HF_METHOD(t, FadeImages);
  HF_METHOD(t, SetDefaultColor);
}

namespace {

constexpr float kFastBlinkSeconds = 0.2f;
constexpr float kSlowBlinkSeconds = 0.5f;
constexpr float kLogoDelaySeconds = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFadeDelaySeconds = 2;
constexpr float kFadeSeconds = 1;
constexpr float kPulseSeconds = 0.1f;
// Longer than kPulseSeconds, so the parent's growth is over 0.1 s before ResetScale writes the
// size; with a shorter delay the tween would overwrite the reset.
constexpr float kPulseResetDelaySeconds = 0.2f;
const Vec3 kFullSize{1, 1, 1};
const Vec3 kSidewaysPunch{10, 0, 0};
const PunchOptions kLogoPunch{.punch = Vec3(20), .duration = 0.2f, .vibrato = 1, .elasticity = 1};

TweenSystem& Tweens(Engine& engine) { return engine.Get<TweenSystem>(); }

}  // namespace

void UIActionManager::OnEnable() {
  switch (actionType) {
    case ActionType::SHAKESCALE: return ShakeScale();
    case ActionType::SHAKEPOSITION: return ShakePosition();
    case ActionType::PUNCH: return Punch();
    // The first toggle comes after one interval, and two toggles make a full blink: 0.4 s here, 1
    // s in the slow case.
    case ActionType::BLINKEYEFAST: return InvokeRepeating("BlinkEye", kFastBlinkSeconds, kFastBlinkSeconds);
    case ActionType::BLINKEYESLOW: return InvokeRepeating("BlinkEye", kSlowBlinkSeconds, kSlowBlinkSeconds);
    case ActionType::PUNCHLOGO:
      // Hidden until PunchLogo shows it again, so the logo appears together with its punch one
      // second later.
      if (auto* image = gameObject().GetComponent<Image>()) image->SetEnabled(false);
      return Invoke("PunchLogo", kLogoDelaySeconds);
    case ActionType::SCALEONE: return ScaleOne();
    default: return;
  }
}

void UIActionManager::OnDisable() {
  if (Blinks()) CancelInvoke("BlinkEye");
  // Puts the scale back to zero and the images back to opaque, so the next OnEnable can grow and
  // fade them again.
  if (actionType == ActionType::SCALEONE) SetDefaultColor();
  // Left where the animation put it; image fades and pending calls go on.
  Tweens(engine()).Kill(&gameObject());
}

bool UIActionManager::Blinks() const {
  return actionType == ActionType::BLINKEYEFAST || actionType == ActionType::BLINKEYESLOW;
}

// The shake dies down within each cycle before the loop restarts it, every 2 s with the default
// Duration.
ShakeOptions UIActionManager::ShakeCycle() const {
  return {.duration = Duration,
          .strength = Vec3(Strength),
          .vibrato = Vibrato,
          .randomness = Randomness,
          .fadeOut = true,
          .snapping = false};
}

void UIActionManager::ShakeScale() {
  Tweens(engine()).ShakeScale(&gameObject(), ShakeCycle()).SetLoops(kLoopForever, LoopMode::Restart).SetUnscaledTime();
}

void UIActionManager::ShakePosition() {
  Tweens(engine())
      .ShakePosition(&gameObject(), ShakeCycle())
      .SetLoops(kLoopForever, LoopMode::Restart)
      .SetUnscaledTime();
}

void UIActionManager::Punch() {
  PunchOptions punch{.punch = kSidewaysPunch,
                     .duration = PDuration,
                     .vibrato = PVibrato,
                     .elasticity = PElasticity,
                     .snapping = false};
  Tweens(engine()).PunchPosition(&gameObject(), punch).SetLoops(kLoopForever, LoopMode::Restart).SetUnscaledTime();
}

void UIActionManager::ScaleOne() {
  Tweens(engine()).ScaleTo(&gameObject(), kFullSize, kGrowSeconds);
  // Counted from the start of the growth, which ends at 0.5 s; the fade then runs from 2 s to 3 s.
  Invoke("FadeImages", kFadeDelaySeconds);
}

void UIActionManager::BlinkEye() {
  if (auto* image = gameObject().GetComponent<Image>()) image->SetEnabled(!image->enabled());
}

void UIActionManager::PunchLogo() {
  if (auto* image = gameObject().GetComponent<Image>()) image->SetEnabled(true);
  Tweens(engine()).PunchScale(&gameObject(), kLogoPunch);
}

void UIActionManager::DoScale() {
  SceneObject* parent = gameObject().Parent();
  // This tween targets the parent, so the Kill in OnDisable, which names this object, does not
  // address it.
  if (parent) Tweens(engine()).ScaleTo(parent, Vec3(1.01f), kPulseSeconds);
  Invoke("ResetScale", kPulseResetDelaySeconds);
}

void UIActionManager::ResetScale() {
  // Writes full size whatever the scale was before the pulse, so the parent is expected to rest at
  // 1.
  if (SceneObject* parent = gameObject().Parent()) parent->transform().localScale = kFullSize;
}

void UIActionManager::FadeImages() {
  for (auto& image : ImagesToFade)
    if (image) Tweens(engine()).FadeTo(image, 0, kFadeSeconds);
}

void UIActionManager::SetDefaultColor() {
  transform().localScale = Vec3(0);
  for (auto& image : ImagesToFade)
    if (image) image->color = Color{1, 1, 1, 1};
}

}  // namespace hf
