#include "kit/kit_sound_board.h"

#include "kit/rig_head.h"
#include "kit/spatial_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(KitSoundBoard)
void KitSoundBoard::Reflect(TypeBuilder<KitSoundBoard>& t) {
  t.Field("SurfaceHit", &KitSoundBoard::SurfaceHit);
  t.Field("EnemyHit", &KitSoundBoard::EnemyHit);
  t.Field("PlayerHit", &KitSoundBoard::PlayerHit);
  t.Field("Reload", &KitSoundBoard::Reload);
  t.Field("EmptyClick", &KitSoundBoard::EmptyClick);
  t.Field("Footstep", &KitSoundBoard::Footstep);
  t.Field("EnemyShot", &KitSoundBoard::EnemyShot);
  t.Field("StepLength", &KitSoundBoard::StepLength);
  t.Field("HearingRange", &KitSoundBoard::HearingRange);
}

namespace {
// A jump in position larger than this in one frame is the level placing the rig, not a walk.
constexpr float kLongestStride = 1.0f;
}  // namespace

void KitSoundBoard::Start() { news_.CatchUp(engine().Get<KitEvents>()); }

void KitSoundBoard::Update() {
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source) return;
  PlayNews(*source);
  StepAlong(*source);
}

// The player's own bang comes from the weapon's source; the rest from here.
void KitSoundBoard::PlayNews(AudioSource& source) {
  auto& events = engine().Get<KitEvents>();
  if (auto* shot = news_.Fresh(events, KitEventKind::ShotFired); shot && !shot->byPlayer)
    PlayPlaced(EnemyShot, shot->position, source);
  if (auto* landed = news_.Fresh(events, KitEventKind::PaintballLanded)) PlayPlaced(SurfaceHit, landed->position, source);
  if (news_.Fresh(events, KitEventKind::EnemyHit)) source.PlayOneShot(EnemyHit);
  if (news_.Fresh(events, KitEventKind::PlayerHit)) source.PlayOneShot(PlayerHit);
  if (auto* reload = news_.Fresh(events, KitEventKind::ReloadStarted); reload && reload->byPlayer)
    source.PlayOneShot(Reload);
  if (news_.Fresh(events, KitEventKind::DryFire)) source.PlayOneShot(EmptyClick);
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
  bool onGround = std::abs(moved.y) < 1e-3f && feet.y < 0.05f;
  if (!haveFeet_ || stride > kLongestStride) {
    haveFeet_ = true;
    return;
  }
  if (!onGround) return;
  walked_ += stride;
  if (walked_ < StepLength) return;
  walked_ -= StepLength;
  source.PlayOneShot(Footstep);
}

}  // namespace hf
