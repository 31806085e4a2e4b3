#pragma once
// The full-screen cross-promotion overlay. It waits hidden until the manager
// has a picture, is shown by the main menu (CanShowAd, then ShowAd), and lets
// the player close it only after a countdown in real seconds; the picture can
// be clicked at any time and opens the promoted game's store address. Either
// way the overlay hides and the manager prepares the next game.
#include <string>

#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hf {

class CPInterstitialAd : public Component {
  HF_COMPONENT(CPInterstitialAd)
 public:
  bool UseCountdownToCloseAd = true;
  float CountdownTime = 3;
  Ref<Image> BgImage;
  ObjectRef AdHolder;
  Ref<Image> AdImage;
  Ref<Button> AdBtn;
  Ref<Button> AdCloseBtn;
  ObjectRef CloseIcon;
  ObjectRef CountdownText;
  std::string AdStoreLink;
  bool IsAdCloseableNow = false;
  bool IsAdLoaded = false;
  RoutineHandle CountdownCoObj;

  void Start() override;
  void BeforeAdLoadSetup();
  Routine CheckForInterstitialAdCo();
  bool CanShowAd();
  void ShowAd();
  Routine CountdownCo();
  void OnAdClick();
  void OnAdClose();

 private:
  void AddHandler(Button* button, const char* name, void (CPInterstitialAd::*handler)());
  void StartWaitingForNextAd();
  void StopCountdown();

  RoutineHandle checkCo_;
};

}  // namespace hf
