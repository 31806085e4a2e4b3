/*
 * Forwards each call on a handle to its record, looked up by id every time because records move as
 * the system's vector changes. When nothing is found, setters still return the handle, so chains
 * go on.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/tween_system.h"

namespace hf {

Tween& Tween::SetEase(Ease ease) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) {
    // Every negative count means endless, not just -1.
    t->loops = count < 0 ? kLoopForever : std::max(1, count);
    t->loopMode = mode;
  }
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  auto* t = system_ ? system_->Find(id_) : nullptr;
  return t && t->target.Alive();
}

void Tween::Kill() {
  // Only marks the record; TweenSystem::Advance erases it.
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->alive = false;
}

}  // namespace hf
