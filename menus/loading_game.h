#pragma once
// The first scene's screen: asks once for acceptance of the privacy policy,
// then fills the bar, shows the first banners and loads "MainMenu".
#include "platform/core/reflection.h"
#include "platform/ui/image.h"

namespace hf {

inline constexpr const char* kPrivacyAcceptedKey = "IsPrivacyPolicyAccepted";

class LoadingGame : public Component {
  HF_COMPONENT(LoadingGame)
 public:
  ObjectRef LoadingPanel;
  ObjectRef PrivacyPanel;
  Ref<Image> LoadingFillBar;  // starts from whatever fill the scene gives it

  void Awake() override;

  void OnPrivacyPolicyButtonClick();
  void OnPrivacyPolicyAcceptButtonClick();
  Routine LoadingMain();
  void ShowAds();
};

}  // namespace hf
