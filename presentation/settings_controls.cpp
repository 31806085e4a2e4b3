/*
 * Carries a quality or sound choice to the engine, the highlight objects and the preference store.
 * Quality is stored here, while the sound level is stored by SoundManager::SetSoundVolume.
 * RestoreSettings goes the other way: it reads both values back and sets the highlights and the
 * quality preset from them.
 */
#include "presentation/settings_controls.h"

#include <string>

#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "platform/ui/text.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "presentation/sound_manager.h"
#include "state/game_utils.h"

namespace hf {
namespace {

void SetGlow(const ObjectRef& glow, bool on) {
  if (auto* o = glow.get()) o->SetActive(on);
}

void SelectQuality(Engine& engine, int n, const GlowSet& glows) {
  engine.Get<Application>().SetQualityLevel(n);
  SetGlow(glows.LowGraphicsGlow, n == 0);
  SetGlow(glows.MediumGraphicsGlow, n == 1);
  SetGlow(glows.HighGraphicsGlow, n == 2);
}

void ShowSound(bool on, const GlowSet& glows) {
  SetGlow(glows.SoundsOffGlow, !on);
  SetGlow(glows.SoundsOnGlow, on);
}

// The manager both applies and stores the level, so with no manager a sound choice reaches only
// the highlights.
void SetSoundLevel(float dB) {
  if (auto* sound = SoundManager::Instance()) sound->SetSoundVolume(dB);
}

bool IsQualityLevel(int n) { return n >= 0 && n < kQualityLevels; }

}  // namespace

void ApplyQualityChoice(Engine& engine, int n, const GlowSet& glows) {
  if (IsQualityLevel(n)) {
    SelectQuality(engine, n, glows);
    engine.store().SetInt(GameUtils::QUALITY_LEVEL, n);
  }
  PlayClickSound();
}

void ApplySoundChoice(int s, const GlowSet& glows) {
  if (s == 1 || s == 0) {
    ShowSound(s == 1, glows);
    SetSoundLevel(s == 1 ? kSoundOnDecibels : kSoundOffDecibels);
  }
  PlayClickSound();
}

void RestoreSettings(Engine& engine, const GlowSet& glows) {
  auto& store = engine.store();
  float level = store.GetFloat(GameUtils::SOUND_VOLUME, kSoundOnDecibels);
  // Exact float comparison fits because ApplySoundChoice passes on these same two constants. Any
  // other stored level, say -20, leaves both sound highlights as they were.
  if (level == kSoundOffDecibels)
    ShowSound(false, glows);
  else if (level == kSoundOnDecibels)
    ShowSound(true, glows);
  int quality = store.GetInt(GameUtils::QUALITY_LEVEL, kDefaultQualityLevel);
  // A stored number outside 0..2, such as 3, is skipped, so the current preset and highlights
  // stay.
  if (IsQualityLevel(quality)) SelectQuality(engine, quality, glows);
}

void PlayClickSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClickSound();
}

void FollowLink(LinkAction action) {
  if (auto* links = FeedbackMoreGamesGenericShareManager::Instance()) (links->*action)();
  PlayClickSound();
}

void ShowStoredCash(Engine& engine, Text* label) {
  if (label) label->text = std::to_string(engine.store().GetInt(GameUtils::TAG_CURRENCY, 0));
}

}  // namespace hf
