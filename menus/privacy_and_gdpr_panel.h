#pragma once
// The consent pop-up: relevant or irrelevant ads, and the privacy policy.
// The stored choice is kept for the record; ad requests follow only the
// privacy acceptance.
#include <string>

#include "platform/core/reflection.h"

namespace hf {

inline constexpr const char* kGdprKey = "Gdpr";

class PrivacyAndGdprPanel : public Component {
  HF_COMPONENT(PrivacyAndGdprPanel)
 public:
  ObjectRef PrivacyAndGdprPanelObj;

  void OpenPrivacyPanel();
  void ClosePrivacyPanel();
  void RelevantOrIrrelevantAds(std::string relevantorirrelevant);
  void OpenPrivacyPolicy();
};

}  // namespace hf
