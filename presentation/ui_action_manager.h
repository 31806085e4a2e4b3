#pragma once
// Runs one of a fixed set of animations on its element whenever the element
// becomes active, and stops it when the element is deactivated. The choice and
// its parameters are scene data.
#include <cstdint>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/tween/tween_options.h"
#include "platform/ui/image.h"

namespace hf {

enum class ActionType : int32_t {
  DONOTHING = 0,
  SHAKESCALE = 1,
  SHAKEPOSITION = 2,
  PUNCH = 3,
  BLINKEYEFAST = 4,
  BLINKEYESLOW = 5,
  PUNCHLOGO = 6,
  SCALEONE = 7,
};
HF_ENUM(ActionType, {"DONOTHING", 0}, {"SHAKESCALE", 1}, {"SHAKEPOSITION", 2}, {"PUNCH", 3}, {"BLINKEYEFAST", 4},
        {"BLINKEYESLOW", 5}, {"PUNCHLOGO", 6}, {"SCALEONE", 7})

class UIActionManager : public Component {
  HF_COMPONENT(UIActionManager)
 public:
  ActionType actionType = ActionType::DONOTHING;
  float Duration = 2;
  float Strength = 5;
  int Vibrato = 10;
  float Randomness = 90;
  float PDuration = 0.8f;
  int PVibrato = 10;
  float PElasticity = 1;
  std::vector<Ref<Image>> ImagesToFade;

  void OnEnable() override;
  void OnDisable() override;

  void ShakeScale();
  void ShakePosition();
  void Punch();
  void ScaleOne();
  void BlinkEye();
  void PunchLogo();
  void DoScale();
  void ResetScale();
  void FadeImages();
  void SetDefaultColor();

 private:
  bool Blinks() const;
  ShakeOptions ShakeCycle() const;
};

}  // namespace hf
