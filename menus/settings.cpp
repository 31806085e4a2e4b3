#include "menus/settings.h"

#include "platform/core/engine.h"
#include "platform/links/url_opener.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"

namespace hf {
namespace {

void PlayClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClickSound();
}

}  // namespace

HF_DEFINE_COMPONENT(Settings)
void Settings::Reflect(TypeBuilder<Settings>& t) {
  HF_FIELD(t, LowGraphicsGlow);
  HF_FIELD(t, MediumGraphicsGlow);
  HF_FIELD(t, HighGraphicsGlow);
  HF_FIELD(t, SoundsOnGlow);
  HF_FIELD(t, SoundsOffGlow);
  HF_FIELD(t, CurrencyText);
  HF_METHOD(t, SetData);
  HF_METHOD(t, OnLowGraphicsButtonClick);
  HF_METHOD(t, OnMediumGraphicsButtonClick);
  HF_METHOD(t, OnHighGraphicsButtonClick);
  HF_METHOD(t, OnSoundsOnOffButtonClick);
  HF_METHOD(t, OnPrivacyPolicyButtonClick);
  HF_METHOD(t, OnMoreGamesButtonClick);
  HF_METHOD(t, OnRateUsButtonClick);
}

Ref<Settings> Settings::_instance;

GlowSet Settings::Glows() const {
  return {LowGraphicsGlow, MediumGraphicsGlow, HighGraphicsGlow, SoundsOnGlow, SoundsOffGlow};
}

void Settings::Awake() { _instance = this; }

void Settings::Start() { SetData(); }

void Settings::SetData() {
  ShowStoredCash(CurrencyText.get());
  RestoreSettings(Glows());
}

// The cash notice is one-shot: whichever screen sees it first refreshes and clears it.
void Settings::Update() {
  auto* game = GameManager::Instance();
  if (!game || !game->IsCurrencyUpdated) return;
  ShowStoredCash(CurrencyText.get());
  game->IsCurrencyUpdated = false;
}

void Settings::OnLowGraphicsButtonClick() { ApplyQualityChoice(0, Glows()); }
void Settings::OnMediumGraphicsButtonClick() { ApplyQualityChoice(1, Glows()); }
void Settings::OnHighGraphicsButtonClick() { ApplyQualityChoice(2, Glows()); }
void Settings::OnSoundsOnOffButtonClick(int s) { ApplySoundChoice(s, Glows()); }

// Closes the panel; no address is opened here.
void Settings::OnPrivacyPolicyButtonClick() {
  gameObject().SetActive(false);
  PlayClick();
}

// The deployment's developer page, not the link manager's configured one.
void Settings::OnMoreGamesButtonClick() {
  engine().Get<UrlOpener>().Open(engine().config().links.developerPage);
  PlayClick();
}

void Settings::OnRateUsButtonClick() {
  if (auto* links = FeedbackMoreGamesGenericShareManager::Instance()) links->OpenFeedback();
  PlayClick();
}

}  // namespace hf
