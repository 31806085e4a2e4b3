#pragma once
// The graphics-quality and sound controls that the settings panel, the main
// menu and the pause screen share: one behaviour, written once. Each screen
// carries the five highlight objects (SettingsControlsScreen below). Also the
// click sound and the outward links that every screen's buttons end with.
#include "platform/core/reflection.h"
#include "platform/core/scene_object.h"

namespace hf {

class Engine;
class FeedbackMoreGamesGenericShareManager;
class Text;

inline constexpr int kDefaultQualityLevel = 1;
inline constexpr int kQualityLevels = 3;  // 0 low, 1 medium, 2 high

// The active one marks the current choice.
struct GlowSet {
  ObjectRef LowGraphicsGlow;
  ObjectRef MediumGraphicsGlow;
  ObjectRef HighGraphicsGlow;
  ObjectRef SoundsOnGlow;
  ObjectRef SoundsOffGlow;
};

// Quality preset n (0..2): selected, highlighted, stored under "QualityLevel" (no save), then the click.
void ApplyQualityChoice(Engine& engine, int n, const GlowSet& glows);
// s = 1 sound on, s = 0 sound off; any other value changes nothing. The click comes last either way.
void ApplySoundChoice(int s, const GlowSet& glows);
// The highlights and the preset from the store, without storing and without a click.
void RestoreSettings(Engine& engine, const GlowSet& glows);
// The stored cash ("Curreny") as plain decimal text.
void ShowStoredCash(Engine& engine, Text* label);

// The button click, when a sound manager is there to play it.
void PlayClickSound();

using LinkAction = void (FeedbackMoreGamesGenericShareManager::*)();
// The link manager's page, if there is a link manager; the click either way.
void FollowLink(LinkAction action);

// A screen with the shared controls: its five highlights (fields of the
// screen, set from its scene) and the four buttons acting on them. The
// screen's own Reflect lists both where they belong.
class SettingsControlsScreen : public Component, public GlowSet {
 public:
  void OnLowGraphicsButtonClick() { ApplyQualityChoice(engine(), 0, Glows()); }
  void OnMediumGraphicsButtonClick() { ApplyQualityChoice(engine(), 1, Glows()); }
  void OnHighGraphicsButtonClick() { ApplyQualityChoice(engine(), 2, Glows()); }
  void OnSoundsOnOffButtonClick(int s) { ApplySoundChoice(s, Glows()); }

 protected:
  const GlowSet& Glows() const { return *this; }

  template <class Screen>
  static void ReflectGlows(TypeBuilder<Screen>& t) {
    HF_FIELD(t, LowGraphicsGlow);
    HF_FIELD(t, MediumGraphicsGlow);
    HF_FIELD(t, HighGraphicsGlow);
    HF_FIELD(t, SoundsOnGlow);
    HF_FIELD(t, SoundsOffGlow);
  }
  template <class Screen>
  static void ReflectControls(TypeBuilder<Screen>& t) {
    HF_METHOD(t, OnLowGraphicsButtonClick);
    HF_METHOD(t, OnMediumGraphicsButtonClick);
    HF_METHOD(t, OnHighGraphicsButtonClick);
    HF_METHOD(t, OnSoundsOnOffButtonClick);
  }
};

}  // namespace hf
