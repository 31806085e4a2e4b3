#pragma once
// Tweens: animate a transform's local position or scale, or an image's
// opacity or colour, towards a value over a duration; shakes and punches.
//   auto& tweens = engine().Get<TweenSystem>();
//   tweens.MoveLocalX(panel, 0, 1).SetEase(Ease::OutBack);
//   tweens.ShakeScale(logo, {.duration = 2}).SetLoops(kLoopForever).SetUnscaledTime();
//   tweens.Kill(logo);
// Tweens advance in the frame's tween step, starting with the frame after the
// one they were made in, and are applied in the order they were made. The
// start value is the target's value when the tween is made. A tween finishes
// exactly when its duration has passed, with the exact end value; a finished,
// killed or orphaned tween (its target destroyed) never touches the target again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_record.h"

namespace hf {

class Image;

struct TweenSettings {
  Ease defaultEase = kDefaultEase;  // of tweens that set none
};

class TweenSystem : public Service {
 public:
  explicit TweenSystem(Engine& engine);

  // Back to the given settings (the defaults unless told); running tweens go on.
  void Init(const TweenSettings& settings = {});

  Tween MoveLocal(const ObjectRef& target, Vec3 to, float seconds);
  Tween MoveLocalX(const ObjectRef& target, float x, float seconds);
  Tween MoveLocalY(const ObjectRef& target, float y, float seconds);
  Tween ScaleTo(const ObjectRef& target, Vec3 to, float seconds);
  Tween FadeTo(const Ref<Image>& target, float alpha, float seconds);
  Tween ColorTo(const Ref<Image>& target, Color to, float seconds);
  Tween ShakePosition(const ObjectRef& target, const ShakeOptions& shake);
  Tween ShakeScale(const ObjectRef& target, const ShakeOptions& shake);
  Tween PunchPosition(const ObjectRef& target, const PunchOptions& punch);
  Tween PunchScale(const ObjectRef& target, const PunchOptions& punch);

  // Kills every tween of the target without completing it: no end value, no
  // completion callback. Tweens of an object's transform and of its image are
  // separate targets. Returns how many were killed.
  int Kill(const ObjectRef& target);
  int Kill(const Ref<Image>& target);

  // Live tweens whose target is the object's transform or one of its components.
  int CountOn(const SceneObject& object) const;
  size_t LiveCount() const;

  // The frame step.
  void Advance();

 private:
  friend class Tween;
  TweenRecord* Find(uint64_t id);
  Tween Add(TweenRecord record);
  Tween AddTo(const TweenTarget& target, Channel channel, const glm::vec4& to, float seconds);
  // A shake or punch around the target's current value; none when the target cannot be read.
  static std::optional<TweenRecord> MotionRecord(const ObjectRef& object, Channel channel, Motion motion,
                                                 float seconds);
  Tween AddShake(const ObjectRef& target, Channel channel, const ShakeOptions& shake);
  Tween AddPunch(const ObjectRef& target, Channel channel, const PunchOptions& punch);
  int KillWhere(const void* key);
  void StepOne(TweenRecord& tween, std::vector<std::function<void()>>& completed);

  Engine& engine_;
  TweenSettings settings_;
  uint64_t nextId_ = 1;
  std::vector<TweenRecord> tweens_;  // in the order they were made: ids ascend
};

}  // namespace hf
