#include "menus/main_menu.h"
#include "menus/menu_steps.h"

namespace hf {

void MainMenu::ReflectSettings(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, OnSettingsClick);
  HF_METHOD(t, OnBackFromSettingsClick);
  ReflectControls(t);
  HF_METHOD(t, SetSettingsData);
}

void MainMenu::OnSettingsClick() {
  AdjustPanel(SettingsPanel, MainPanel);
  PlayClickSound();
}

void MainMenu::OnBackFromSettingsClick() {
  AdjustPanel(MainPanel, SettingsPanel);
  PlayClickSound();
}

// The main menu shows no stored cash here: its cash texts come from UpdateCash.
void MainMenu::SetSettingsData() { RestoreSettings(engine(), Glows()); }

}  // namespace hf
