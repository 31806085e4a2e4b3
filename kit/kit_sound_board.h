#pragma once
// The match's sounds besides the guns' own bangs (each weapon's sound source
// plays its shot): paintballs landing, hits on an enemy and on the player,
// reloads, the click of an empty trigger, the player's footsteps and the
// enemies' shots. On the player rig; it plays on the rig's own sound source,
// which the game routes with the player's sounds. Sounds out in the arena (a
// splat, an enemy's shot) are placed for the player's ears: quieter far away,
// panned to the side they come from.
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/kit_feedback.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"

namespace hf {

class AudioSource;

class KitSoundBoard : public Component {
  HF_COMPONENT(KitSoundBoard)
 public:
  std::shared_ptr<AudioClip> SurfaceHit;
  std::shared_ptr<AudioClip> EnemyHit;
  std::shared_ptr<AudioClip> PlayerHit;
  std::shared_ptr<AudioClip> Reload;
  std::shared_ptr<AudioClip> EmptyClick;
  std::shared_ptr<AudioClip> Footstep;
  std::shared_ptr<AudioClip> EnemyShot;
  std::shared_ptr<AudioClip> Kill;       // an enemy is down
  std::shared_ptr<AudioClip> LowHealth;  // the player's hit points fell below the warning line
  float StepLength = 2.2f;               // metres walked between footsteps
  float HearingRange = 45;               // metres
  float EmptyClickInterval = 0.3f;       // seconds: a held trigger clicks at this pace, not every frame

  void Start() override;
  void Update() override;

 private:
  void Play(const KitEvent& event, AudioSource& source);
  void PlayPlaced(const std::shared_ptr<AudioClip>& clip, const Vec3& where, AudioSource& source);
  void StepAlong(AudioSource& source);

  uint64_t cursor_ = 0;
  std::vector<KitEvent> events_;  // this frame's, kept so a frame allocates nothing
  Vec3 lastFeet_{0, 0, 0};
  bool haveFeet_ = false;
  float walked_ = 0;
  double lastClickAt_ = -1e9;
};

}  // namespace hf
