#include "menus/look_settings_panel.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/input/controls.h"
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
  HF_METHOD(t, OnMouseSpeedButtonClick);
  HF_METHOD(t, OnTouchSpeedButtonClick);
  HF_METHOD(t, OnMouseInvertButtonClick);
  HF_METHOD(t, OnTouchInvertButtonClick);
}

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->text = text;
}

int Sign(int step) { return (step > 0) - (step < 0); }

std::string Percent(float speed) { return std::to_string(static_cast<int>(std::lround(speed * 100))) + "%"; }

}  // namespace

void LookSettingsPanel::OnEnable() {
  Show();
  ShowDeviceControls();
}

void LookSettingsPanel::Update() { ShowDeviceControls(); }

void LookSettingsPanel::ShowDeviceControls() {
  bool touch = engine().Get<ControlInput>().PlayingByTouch();
  auto show = [](const ObjectRef& group, bool shown) {
    if (auto* o = group.get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
  };
  show(MouseControls, !touch);
  show(TouchControls, touch);
}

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

void LookSettingsPanel::Show() {
  LookSettings look = ReadLookSettings(engine().store());
  SetText(MouseSpeedText, Percent(look.mouseSpeed));
  SetText(TouchSpeedText, Percent(look.touchSpeed));
  SetText(MouseInvertText, look.mouseInvertY ? "ON" : "OFF");
  SetText(TouchInvertText, look.touchInvertY ? "ON" : "OFF");
}

}  // namespace hf
