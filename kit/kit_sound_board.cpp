/*
 * Plays a sound for the match's events and for the distance the rig has walked, all through the
 * audio source on the same object. Each frame it takes the new events from the feedback log, plays
 * them either flat or placed around the rig's head, then measures how far the rig moved. Footsteps
 * are no events: they come from comparing positions between frames.
 */
#include "kit/kit_sound_board.h"

#include "kit/rig_head.h"
#include "kit/spatial_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(KitSoundBoard)
void KitSoundBoard::Reflect(TypeBuilder<KitSoundBoard>& t) {
  HF_FIELD(t, SurfaceHit);
  HF_FIELD(t, EnemyHit);
  HF_FIELD(t, PlayerHit);
  HF_FIELD(t, Reload);
  HF_FIELD(t, EmptyClick);
  HF_FIELD(t, Footstep);
  HF_FIELD(t, EnemyShot);
  HF_FIELD(t, Kill);
  HF_FIELD(t, LowHealth);
  HF_FIELD(t, StepLength);
  HF_FIELD(t, HearingRange);
  HF_FIELD(t, EmptyClickInterval);
}

namespace {
// A jump in position larger than this in one frame is the level placing the rig, not a walk.
constexpr float kLongestStride = 1.0f;
}  // namespace

void KitSoundBoard::Start() { cursor_ = engine().Get<KitFeedback>().LastSerial(); }

void KitSoundBoard::Update() {
  auto* source = gameObject().GetComponent<AudioSource>();
  // Read before the source is checked, so without a source the events are passed over, not saved
  // up.
  engine().Get<KitFeedback>().Since(cursor_, events_);
  if (!source) return;
  for (auto& e : events_) Play(e, *source);
  StepAlong(*source);
}

void KitSoundBoard::Play(const KitEvent& e, AudioSource& source) {
  switch (e.kind) {
    case KitEventKind::PlayerShot: return;  // the weapon's own source bangs
    case KitEventKind::EnemyShot: return PlayPlaced(EnemyShot, e.where, source);
    case KitEventKind::SurfaceHit: return PlayPlaced(SurfaceHit, e.where, source);
    case KitEventKind::EnemyHit:
      // The player's confirmation; another enemy's stray ball is only a splat out there.
      if (e.byPlayer) return source.PlayOneShot(EnemyHit);
      return PlayPlaced(SurfaceHit, e.where, source);
    case KitEventKind::PlayerHit: return source.PlayOneShot(PlayerHit);
    case KitEventKind::Reload: return source.PlayOneShot(Reload);
    case KitEventKind::EnemyKilled: return source.PlayOneShot(Kill);
    case KitEventKind::LowHealth: return source.PlayOneShot(LowHealth);
    case KitEventKind::EmptyClick:
      // Only a click that sounds moves the time: at the default 0.3 s, after one at 10.0 a click
      // at 10.2 is silent and one at 10.4 plays.
      if (e.time - lastClickAt_ < EmptyClickInterval) return;
      lastClickAt_ = e.time;
      return source.PlayOneShot(EmptyClick);
  }
}

void KitSoundBoard::PlayPlaced(const std::shared_ptr<AudioClip>& clip, const Vec3& where, AudioSource& source) {
  auto& head = RigHead(gameObject());
  Listener ears{head.WorldPosition(), head.WorldRotation() * Vec3(1, 0, 0)};
  Hearing hearing;
  hearing.range = HearingRange;
  auto placed = PlaceSound(ears, where, hearing);
  if (placed.volume > 0) source.PlayOneShot(clip, placed.volume, placed.pan);
}

void KitSoundBoard::StepAlong(AudioSource& source) {
  Vec3 feet = gameObject().WorldPosition();
  Vec3 moved = feet - lastFeet_;
  lastFeet_ = feet;
  float stride = glm::length(Vec3(moved.x, 0, moved.z));
  // Height is tested as well as vertical movement, because at the top of a jump the feet hardly
  // rise or fall.
  bool onGround = std::abs(moved.y) < 1e-3f && feet.y < 0.05f;
  // The first frame has no earlier position to measure from, so it only sets one.
  if (!haveFeet_ || stride > kLongestStride) {
    haveFeet_ = true;
    return;
  }
  if (!onGround) return;
  walked_ += stride;
  if (walked_ < StepLength) return;
  // The remainder carries over: at the default length, 2.25 m walked leaves 0.05 m towards the
  // next step.
  walked_ -= StepLength;
  source.PlayOneShot(Footstep);
}

}  // namespace hf
