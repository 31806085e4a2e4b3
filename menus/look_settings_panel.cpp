/*
 * Shows and changes the look settings with the store as the only source: the panel keeps no copy
 * of its own. A tap reads the stored values, changes one, writes them back, applies them and
 * redraws the texts from the store. Vibration is stored apart from LookSettings, so its handler
 * follows the same order by itself. Which groups of controls are visible is decided separately,
 * again on every frame.
 */
#include "menus/look_settings_panel.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/input/controls.h"
#include "platform/input/haptics.h"
#include "platform/input/input_state.h"
#include "presentation/settings_controls.h"
#include "state/look_settings.h"

namespace hf {

HF_DEFINE_COMPONENT(LookSettingsPanel)
void LookSettingsPanel::Reflect(TypeBuilder<LookSettingsPanel>& t) {
  HF_FIELD(t, MouseSpeedText);
  HF_FIELD(t, TouchSpeedText);
  HF_FIELD(t, MouseInvertText);
  HF_FIELD(t, TouchInvertText);
  HF_FIELD(t, MouseControls);
  HF_FIELD(t, TouchControls);
  HF_FIELD(t, AimAssistText);
  HF_FIELD(t, GyroText);
  HF_FIELD(t, VibrationText);
  HF_FIELD(t, GyroControls);
  HF_FIELD(t, VibrationControls);
  HF_METHOD(t, OnMouseSpeedButtonClick);
  HF_METHOD(t, OnTouchSpeedButtonClick);
  HF_METHOD(t, OnMouseInvertButtonClick);
  HF_METHOD(t, OnTouchInvertButtonClick);
  HF_METHOD(t, OnAimAssistButtonClick);
  HF_METHOD(t, OnGyroButtonClick);
  HF_METHOD(t, OnVibrationButtonClick);
}

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->text = text;
}

// Reduces a button's argument to its direction: 5 gives 1, -5 gives -1 and 0 stays 0, so one tap
// never moves more than one step.
int Sign(int step) { return (step > 0) - (step < 0); }

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Runs every frame, so SetActive is called only when the state really differs.
void ShowGroup(const ObjectRef& group, bool shown) {
  if (auto* o = group.get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

std::string Percent(float speed) { return std::to_string(static_cast<int>(std::lround(speed * 100))) + "%"; }

}  // namespace

// The texts are read again on each enabling, so changes stored while the panel was off appear.
void LookSettingsPanel::OnEnable() {
  Show();
  ShowDeviceControls();
}

void LookSettingsPanel::Update() { ShowDeviceControls(); }

void LookSettingsPanel::ShowDeviceControls() {
  bool touch = engine().Get<ControlInput>().PlayingByTouch();
  ShowGroup(MouseControls, !touch);
  // The exact opposite of the mouse group, so the two never show together in their shared place.
  ShowGroup(TouchControls, touch);
  ShowGroup(GyroControls, engine().Get<InputState>().HasMotionSensor());
  ShowGroup(VibrationControls, engine().Get<Haptics>().Available());
}

// The whole struct is written back, so it is read fresh first to keep the other settings. Storing
// comes before applying and Show, as neither is handed the changed copy.
template <class Change>
void LookSettingsPanel::ChangeAndShow(Change change) {
  LookSettings look = ReadLookSettings(engine().store());
  change(look);
  StoreLookSettings(engine().store(), look);
  ApplyStoredLookSettings(engine());
  Show();
  PlayClickSound();
}

void LookSettingsPanel::OnMouseSpeedButtonClick(int step) {
  ChangeAndShow([step](LookSettings& l) { l.mouseSpeed = SteppedLookSpeed(l.mouseSpeed, Sign(step)); });
}

void LookSettingsPanel::OnTouchSpeedButtonClick(int step) {
  ChangeAndShow([step](LookSettings& l) { l.touchSpeed = SteppedLookSpeed(l.touchSpeed, Sign(step)); });
}

void LookSettingsPanel::OnMouseInvertButtonClick() {
  ChangeAndShow([](LookSettings& l) { l.mouseInvertY = !l.mouseInvertY; });
}

void LookSettingsPanel::OnTouchInvertButtonClick() {
  ChangeAndShow([](LookSettings& l) { l.touchInvertY = !l.touchInvertY; });
}

void LookSettingsPanel::OnAimAssistButtonClick() {
  ChangeAndShow([](LookSettings& l) { l.aimAssist = !l.aimAssist; });
}

// The phone build asks for the sensor (where the browser wants a yes) when this turns it on.
void LookSettingsPanel::OnGyroButtonClick() {
  ChangeAndShow([](LookSettings& l) { l.gyro = !l.gyro; });
}

void LookSettingsPanel::OnVibrationButtonClick() {
  // Flips the stored value itself, not the text on show.
  StoreVibration(engine().store(), !ReadVibration(engine().store()));
  ApplyStoredLookSettings(engine());
  Show();
  PlayClickSound();
}

void LookSettingsPanel::Show() {
  LookSettings look = ReadLookSettings(engine().store());
  SetText(AimAssistText, OnOff(look.aimAssist));
  SetText(GyroText, OnOff(look.gyro));
  SetText(VibrationText, OnOff(ReadVibration(engine().store())));
  SetText(MouseSpeedText, Percent(look.mouseSpeed));
  SetText(TouchSpeedText, Percent(look.touchSpeed));
  SetText(MouseInvertText, OnOff(look.mouseInvertY));
  SetText(TouchInvertText, OnOff(look.touchInvertY));
}

}  // namespace hf
