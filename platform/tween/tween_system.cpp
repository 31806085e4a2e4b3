/*
 * Keeps all tweens as records in one vector and moves them once a frame. Each maker reads the
 * target's current value as the start and passes the record to Add, which returns a handle holding
 * only the id. Killing or finishing a tween just clears `alive`. Advance steps the records, erases
 * the dead ones and only then runs completion callbacks, because a callback may add tweens to the
 * same vector.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/ui/image.h"

namespace hf {

namespace {

// Absorbs float durations such as 0.8f, far below one frame step (as GameClock::TicksFor does).
constexpr double kTickTolerance = 1e-3;

// Single numbers travel in x with the rest zero, so every channel fits the record's vec4.
glm::vec4 OneValue(float v) { return {v, 0, 0, 0}; }
glm::vec4 FromVec3(const Vec3& v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

// Reaches only tweens made later, since Add copies the default ease into each record.
void TweenSystem::Init(const TweenSettings& settings) { settings_ = settings; }

Tween TweenSystem::MoveLocal(const ObjectRef& target, Vec3 to, float seconds) {
  return AddTo(TweenTarget::Of(target), Channel::LocalPosition, FromVec3(to), seconds);
}

Tween TweenSystem::MoveLocalX(const ObjectRef& target, float x, float seconds) {
  return AddTo(TweenTarget::Of(target), Channel::LocalPositionX, OneValue(x), seconds);
}

Tween TweenSystem::MoveLocalY(const ObjectRef& target, float y, float seconds) {
  return AddTo(TweenTarget::Of(target), Channel::LocalPositionY, OneValue(y), seconds);
}

Tween TweenSystem::ScaleTo(const ObjectRef& target, Vec3 to, float seconds) {
  return AddTo(TweenTarget::Of(target), Channel::LocalScale, FromVec3(to), seconds);
}

Tween TweenSystem::FadeTo(const Ref<Image>& target, float alpha, float seconds) {
  return AddTo(TweenTarget::Of(target), Channel::ImageAlpha, OneValue(alpha), seconds);
}

Tween TweenSystem::ColorTo(const Ref<Image>& target, Color to, float seconds) {
  return AddTo(TweenTarget::Of(target), Channel::ImageColor, glm::vec4(to.r, to.g, to.b, to.a), seconds);
}

Tween TweenSystem::ShakePosition(const ObjectRef& target, const ShakeOptions& shake) {
  return AddShake(target, Channel::LocalPosition, shake);
}

Tween TweenSystem::ShakeScale(const ObjectRef& target, const ShakeOptions& shake) {
  return AddShake(target, Channel::LocalScale, shake);
}

Tween TweenSystem::PunchPosition(const ObjectRef& target, const PunchOptions& punch) {
  return AddPunch(target, Channel::LocalPosition, punch);
}

Tween TweenSystem::PunchScale(const ObjectRef& target, const PunchOptions& punch) {
  return AddPunch(target, Channel::LocalScale, punch);
}

Tween TweenSystem::AddTo(const TweenTarget& target, Channel channel, const glm::vec4& to, float seconds) {
  auto start = ReadChannel(target, channel);
  // The empty handle lets a caller chain setters without checking; they do nothing.
  if (!start) return {};
  TweenRecord r;
  r.target = target;
  r.channel = channel;
  r.from = *start;
  r.to = to;
  r.seconds = seconds;
  return Add(std::move(r));
}

std::optional<TweenRecord> TweenSystem::MotionRecord(const ObjectRef& object, Channel channel, Motion motion,
                                                     float seconds) {
  TweenTarget target = TweenTarget::Of(object);
  auto start = ReadChannel(target, channel);
  if (!start) return std::nullopt;
  TweenRecord r;
  r.target = target;
  r.channel = channel;
  r.motion = motion;
  // SampleAt and EndValue use only `from` for shakes and punches; `to` merely gets the same value.
  r.from = r.to = *start;
  r.seconds = seconds;
  return r;
}

Tween TweenSystem::AddShake(const ObjectRef& object, Channel channel, const ShakeOptions& shake) {
  auto r = MotionRecord(object, channel, Motion::Shake, shake.duration);
  if (!r) return {};
  // Built once per tween, so every loop repeats the same random points. The seed is drawn only
  // after the target could be read, so a failed call leaves the generator untouched.
  r->shake =
      std::make_shared<const ShakeCurve>(ShakeParams{shake.duration, shake.strength, shake.vibrato, shake.randomness,
                                                     shake.fadeOut, shake.snapping, engine_.random().Next()});
  return Add(std::move(*r));
}

Tween TweenSystem::AddPunch(const ObjectRef& object, Channel channel, const PunchOptions& punch) {
  auto r = MotionRecord(object, channel, Motion::Punch, punch.duration);
  if (!r) return {};
  r->punch = PunchParams{punch.punch, punch.duration, punch.vibrato, punch.elasticity, punch.snapping};
  return Add(std::move(*r));
}

Tween TweenSystem::Add(TweenRecord record) {
  // Ids only grow and records are appended, which keeps the vector sorted by id; the binary search
  // in Find depends on that.
  record.id = nextId_++;
  // Replaces whatever ease the record held; SetEase can change it afterwards through the handle.
  record.ease = settings_.defaultEase;
  // A negative duration becomes 0, which finishes on the tween's first step.
  record.seconds = std::max(0.0f, record.seconds);
  record.createdFrame = engine_.clock().FrameCount();
  tweens_.push_back(std::move(record));
  return Tween(this, tweens_.back().id);
}

// A dead record counts as absent even before it is erased. The pointer holds only until the vector
// next changes, so use it at once and don't store it.
TweenRecord* TweenSystem::Find(uint64_t id) {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const TweenRecord& r, uint64_t wanted) { return r.id < wanted; });
  return it != tweens_.end() && it->id == id && it->alive ? &*it : nullptr;
}

int TweenSystem::Kill(const ObjectRef& target) {
  SceneObject* o = target.get();
  return o ? KillWhere(o) : 0;
}

int TweenSystem::Kill(const Ref<Image>& target) {
  Image* i = target.get();
  return i ? KillWhere(i) : 0;
}

// Matches by the address of the object or image. Records already dead are skipped, so the count
// covers only tweens stopped by this call.
int TweenSystem::KillWhere(const void* key) {
  int killed = 0;
  for (auto& t : tweens_) {
    if (!t.alive || t.target.key != key) continue;
    t.alive = false;
    ++killed;
  }
  return killed;
}

// Compares the owner where KillWhere compares the key, so tweens on different components of one
// object count together.
int TweenSystem::CountOn(const SceneObject& object) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const TweenRecord& t) {
    return t.alive && t.target.owner == &object && t.target.Alive();
  }));
}

// The vector's size would be too high: killed records, and those whose target has died, stay in it
// until Advance.
size_t TweenSystem::LiveCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const TweenRecord& t) { return t.alive && t.target.Alive(); });
}

void TweenSystem::Advance() {
  const int64_t frame = engine_.clock().FrameCount();
  // Callbacks are moved out of their records into this list, so they outlive the erase below.
  std::vector<std::function<void()>> completed;
  for (auto& t : tweens_)
    if (t.alive && t.createdFrame != frame) StepOne(t, completed);
  std::erase_if(tweens_, [](const TweenRecord& t) { return !t.alive; });
  // Callbacks run once every tween has moved, so they may make or kill tweens freely.
  for (auto& callback : completed) {
    // A callback that throws a standard exception is logged, and the remaining ones still run.
    try {
      callback();
    } catch (const std::exception& e) {
      engine_.log().Write(std::string("tween callback failed: ") + e.what());
    }
  }
}

void TweenSystem::StepOne(TweenRecord& t, std::vector<std::function<void()>>& completed) {
  const GameClock& clock = engine_.clock();
  // Time is counted in frame steps: an unscaled tween gains one per frame, a scaled one gains the
  // time scale, so at scale 0 it stands still.
  t.elapsedTicks += t.unscaled ? 1.0 : clock.TimeScale();
  const double cycleTicks = t.seconds / clock.Step();
  // A cycle of no length finishes at once, even when endless, which also keeps the divisions below
  // from dividing by zero.
  const bool finished =
      cycleTicks <= 0 || (t.loops != kLoopForever && t.elapsedTicks >= clock.TicksFor(double(t.seconds) * t.loops));
  if (finished) {
    t.alive = false;
    // The callback is queued only if the end value could be written; otherwise the tween ends
    // silently.
    if (WriteChannel(t.target, t.channel, EndValue(t)) && t.onComplete) completed.push_back(std::move(t.onComplete));
    return;
  }
  // With steps of 1/60 s, 0.8f makes a cycle slightly over 48 ticks. Without the tolerance, tick
  // 48 would still belong to the first cycle; with it, the second begins there.
  const double cycle = std::floor((t.elapsedTicks + kTickTolerance) / cycleTicks);
  // The tolerance can start a cycle a hair early, which would make this negative.
  const double within = std::max(0.0, t.elapsedTicks - cycle * cycleTicks);
  const auto progress = static_cast<float>(std::min(1.0, within / cycleTicks));
  // Cycles count from 0 and odd ones run backwards. With 30-tick cycles, tick 45 is halfway
  // through cycle 1, so a Yoyo tween is on its way back.
  const bool backwards = t.loopMode == LoopMode::Yoyo && std::fmod(cycle, 2.0) == 1.0;
  // A failed write marks the tween dead, and the same Advance erases it.
  if (!WriteChannel(t.target, t.channel, SampleAt(t, progress, backwards))) t.alive = false;
}

}  // namespace hf
