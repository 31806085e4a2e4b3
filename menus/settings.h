#pragma once
// The stand-alone settings panel: graphics quality and sound (shared controls,
// settings_controls.h), the player's cash, and its link buttons.
#include "platform/core/reflection.h"
#include "platform/ui/text.h"
#include "presentation/settings_controls.h"

namespace hf {

class Settings : public SettingsControlsScreen {
  HF_COMPONENT(Settings)
 public:
  Ref<Text> CurrencyText;

  // The most recently created panel.
  static Settings* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetData();
  void OnPrivacyPolicyButtonClick();
  void OnMoreGamesButtonClick();
  void OnRateUsButtonClick();

 private:
  static Ref<Settings> _instance;
};

}  // namespace hf
