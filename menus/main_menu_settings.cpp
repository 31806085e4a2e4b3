#include "menus/main_menu.h"
#include "menus/menu_steps.h"

namespace hf {

void MainMenu::ReflectSettings(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, OnSettingsClick);
  HF_METHOD(t, OnBackFromSettingsClick);
  HF_METHOD(t, OnLowGraphicsButtonClick);
  HF_METHOD(t, OnMediumGraphicsButtonClick);
  HF_METHOD(t, OnHighGraphicsButtonClick);
  HF_METHOD(t, OnSoundsOnOffButtonClick);
  HF_METHOD(t, SetSettingsData);
}

GlowSet MainMenu::Glows() const {
  return {LowGraphicsGlow, MediumGraphicsGlow, HighGraphicsGlow, SoundsOnGlow, SoundsOffGlow};
}

void MainMenu::OnSettingsClick() {
  AdjustPanel(SettingsPanel, MainPanel);
  PlayClickSound();
}

void MainMenu::OnBackFromSettingsClick() {
  AdjustPanel(MainPanel, SettingsPanel);
  PlayClickSound();
}

void MainMenu::OnLowGraphicsButtonClick() { ApplyQualityChoice(0, Glows()); }
void MainMenu::OnMediumGraphicsButtonClick() { ApplyQualityChoice(1, Glows()); }
void MainMenu::OnHighGraphicsButtonClick() { ApplyQualityChoice(2, Glows()); }
void MainMenu::OnSoundsOnOffButtonClick(int s) { ApplySoundChoice(s, Glows()); }

// The main menu shows no stored cash here: its cash texts come from UpdateCash.
void MainMenu::SetSettingsData() { RestoreSettings(Glows()); }

}  // namespace hf
