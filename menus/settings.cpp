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
  t.Field("LowGraphicsGlow", &Settings::LowGraphicsGlow);
  t.Field("MediumGraphicsGlow", &Settings::MediumGraphicsGlow);
  t.Field("HighGraphicsGlow", &Settings::HighGraphicsGlow);
  t.Field("SoundsOnGlow", &Settings::SoundsOnGlow);
  t.Field("SoundsOffGlow", &Settings::SoundsOffGlow);
  t.Field("CurrencyText", &Settings::CurrencyText);
  t.Method("SetData", &Settings::SetData);
  t.Method("OnLowGraphicsButtonClick", &Settings::OnLowGraphicsButtonClick);
  t.Method("OnMediumGraphicsButtonClick", &Settings::OnMediumGraphicsButtonClick);
  t.Method("OnHighGraphicsButtonClick", &Settings::OnHighGraphicsButtonClick);
  t.Method("OnSoundsOnOffButtonClick", &Settings::OnSoundsOnOffButtonClick);
  t.Method("OnPrivacyPolicyButtonClick", &Settings::OnPrivacyPolicyButtonClick);
  t.Method("OnMoreGamesButtonClick", &Settings::OnMoreGamesButtonClick);
  t.Method("OnRateUsButtonClick", &Settings::OnRateUsButtonClick);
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
