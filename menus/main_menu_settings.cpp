#include "menus/main_menu.h"
#include "menus/menu_steps.h"

namespace hf {

void MainMenu::ReflectSettings(TypeBuilder<MainMenu>& t) {
  t.Method("OnSettingsClick", &MainMenu::OnSettingsClick);
  t.Method("OnBackFromSettingsClick", &MainMenu::OnBackFromSettingsClick);
  t.Method("OnLowGraphicsButtonClick", &MainMenu::OnLowGraphicsButtonClick);
  t.Method("OnMediumGraphicsButtonClick", &MainMenu::OnMediumGraphicsButtonClick);
  t.Method("OnHighGraphicsButtonClick", &MainMenu::OnHighGraphicsButtonClick);
  t.Method("OnSoundsOnOffButtonClick", &MainMenu::OnSoundsOnOffButtonClick);
  t.Method("SetSettingsData", &MainMenu::SetSettingsData);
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
