#pragma once
// The look settings next to sound and graphics, on the main menu's settings
// panel and on the pause screen: look speed for the mouse and for touch
// (steps of 25%, 25% to 300%) and an upside-down vertical look for each. A
// change is stored and saved at once and takes effect in the next frame.
// Only the controls of the device in use show: the touch ones after a touch,
// the mouse ones otherwise (both groups share one place on the panel). Below
// them for every device: aim help (touch and gamepad), and where the device
// has them, aiming by turning the phone and the buzz on hits and kills.
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

namespace hf {

class LookSettingsPanel : public Component {
  HF_COMPONENT(LookSettingsPanel)
 public:
  Ref<Text> MouseSpeedText;
  Ref<Text> TouchSpeedText;
  Ref<Text> MouseInvertText;
  Ref<Text> TouchInvertText;
  ObjectRef MouseControls;
  ObjectRef TouchControls;
  Ref<Text> AimAssistText;
  Ref<Text> GyroText;
  Ref<Text> VibrationText;
  ObjectRef GyroControls;       // shown where the device may have a motion sensor
  ObjectRef VibrationControls;  // shown where the device can buzz

  void OnEnable() override;
  void Update() override;

  // step > 0 faster, < 0 slower, by one step.
  void OnMouseSpeedButtonClick(int step);
  void OnTouchSpeedButtonClick(int step);
  void OnMouseInvertButtonClick();
  void OnTouchInvertButtonClick();
  void OnAimAssistButtonClick();
  void OnGyroButtonClick();
  void OnVibrationButtonClick();

 private:
  template <class Change>
  void ChangeAndShow(Change change);
  void Show();
  void ShowDeviceControls();
};

}  // namespace hf
