#include "menus/privacy_and_gdpr_panel.h"

#include "menus/menu_steps.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "presentation/feedback_more_games_generic_share_manager.h"

namespace hf {

HF_DEFINE_COMPONENT(PrivacyAndGdprPanel)
void PrivacyAndGdprPanel::Reflect(TypeBuilder<PrivacyAndGdprPanel>& t) {
  HF_FIELD(t, PrivacyAndGdprPanelObj);
  HF_METHOD(t, OpenPrivacyPanel);
  HF_METHOD(t, ClosePrivacyPanel);
  HF_METHOD(t, RelevantOrIrrelevantAds);
  HF_METHOD(t, OpenPrivacyPolicy);
}

void PrivacyAndGdprPanel::OpenPrivacyPanel() { SetShown(PrivacyAndGdprPanelObj, true); }

void PrivacyAndGdprPanel::ClosePrivacyPanel() { SetShown(PrivacyAndGdprPanelObj, false); }

// Only the exact word counts as relevant; anything else, another letter case included, is not.
void PrivacyAndGdprPanel::RelevantOrIrrelevantAds(std::string relevantorirrelevant) {
  engine().store().SetString(kGdprKey, relevantorirrelevant == "ShowRelevant" ? "ShowRelevant" : "ShowIrrelevant");
  ClosePrivacyPanel();
}

// The links manager's privacy address, as every other privacy button opens:
// nothing ever writes an address into the store for this panel to read.
void PrivacyAndGdprPanel::OpenPrivacyPolicy() {
  if (auto* links = FeedbackMoreGamesGenericShareManager::Instance()) links->OpenPrivacyPolicy();
}

}  // namespace hf
