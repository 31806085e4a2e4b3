#include "menus/settings.h"

#include "platform/engine/engine.h"
#include "platform/links/url_opener.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "state/game_manager.h"

namespace hf {
HF_DEFINE_COMPONENT(Settings)
void Settings::Reflect(TypeBuilder<Settings>& t) {
  ReflectGlows(t);
  HF_FIELD(t, CurrencyText);
  HF_METHOD(t, SetData);
  ReflectControls(t);
  HF_METHOD(t, OnPrivacyPolicyButtonClick);
  HF_METHOD(t, OnMoreGamesButtonClick);
  HF_METHOD(t, OnRateUsButtonClick);
}

Ref<Settings> Settings::_instance;

void Settings::Awake() { _instance = this; }

void Settings::Start() { SetData(); }

void Settings::SetData() {
  ShowStoredCash(engine(), CurrencyText.get());
  RestoreSettings(engine(), Glows());
}

// The cash notice is one-shot: whichever screen sees it first refreshes and clears it.
void Settings::Update() {
  auto* game = GameManager::Instance();
  if (!game || !game->IsCurrencyUpdated) return;
  ShowStoredCash(engine(), CurrencyText.get());
  game->IsCurrencyUpdated = false;
}

// Closes the panel; no address is opened here.
void Settings::OnPrivacyPolicyButtonClick() {
  gameObject().SetActive(false);
  PlayClickSound();
}

// The deployment's developer page, not the link manager's configured one.
void Settings::OnMoreGamesButtonClick() {
  engine().Get<UrlOpener>().Open(engine().config().links.developerPage);
  PlayClickSound();
}

void Settings::OnRateUsButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenFeedback); }

}  // namespace hf
