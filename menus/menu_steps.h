#pragma once
// Small steps every menu screen takes: show or hide an object, write a label,
// the click sound (settings_controls.h), and the managers that may be absent in a scene of their own.
#include <string>

#include "advertising/ads_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/settings_controls.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"

namespace hf {

inline void SetShown(const ObjectRef& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

inline bool IsShownInScene(const ObjectRef& object) {
  auto* o = object.get();
  return o && o->ActiveInHierarchy();
}

inline void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->text = text;
}

// Loading bars fill by 0.02 every 0.1 s. From 0, float additions of 0.02
// stay just below 1 after 50 steps, so the 51st fills the bar.
inline constexpr float kFillStep = 0.02f;
inline constexpr double kFillStepSeconds = 0.1;
// The menu's loading sequences wait this long before the bar starts.
inline constexpr double kLoadingLeadSeconds = 0.5;

// One step while the bar is below 1; false once it is full (or gone).
inline bool StepFill(const Ref<Image>& bar) {
  auto* image = bar.get();
  if (!image || image->fillAmount() >= 1) return false;
  image->SetFillAmount(image->fillAmount() + kFillStep);
  return true;
}

// The ads manager is made on demand, so there always is one.
inline AdsManager& Ads() { return *AdsManager::Instance(); }

// True once the ads manager is done with the interstitial (or showed none).
inline bool AdReleased() { return AdsManager::Instance()->MoveOnAfterAd(); }

}  // namespace hf
