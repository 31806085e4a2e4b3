#pragma once
// Where reward outcomes go. The main menu implements this and registers itself
// with the engine when it wakes, as the shooter kit's hooks are installed; the
// ads manager depends on nothing in menus/ and rewards whoever is registered.
#include <memory>
#include <type_traits>

#include "platform/core/component.h"
#include "platform/engine/engine.h"

namespace hf {

class RewardReceiver {
 public:
  virtual ~RewardReceiver() = default;
  virtual void GiveRewardAfterRewardedVideoAd() = 0;
  virtual void GiveRewardAfterRewardedInterAd() = 0;
  virtual void ShowNoAdNotification() = 0;
};

// The engine's place for the one receiver. It holds the receiver's component
// weakly, so a receiver destroyed without unregistering still reads as absent.
class RewardReceiverSlot : public Service {
 public:
  explicit RewardReceiverSlot(Engine&) {}

  template <class T>
  void Register(T& receiver) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<RewardReceiver, T>);
    owner_ = static_cast<Component&>(receiver).weak_from_this();
    receiver_ = &receiver;
  }
  // Only the registered receiver can take itself out, so an older menu's
  // teardown cannot drop a newer one.
  void Unregister(const RewardReceiver& receiver) {
    if (receiver_ != &receiver) return;
    owner_.reset();
    receiver_ = nullptr;
  }
  RewardReceiver* receiver() const {
    auto owner = owner_.lock();
    return (owner && !owner->IsDestroyed()) ? receiver_ : nullptr;
  }

 private:
  std::weak_ptr<Component> owner_;
  RewardReceiver* receiver_ = nullptr;
};

inline RewardReceiver* RegisteredRewardReceiver(Engine& engine) { return engine.Get<RewardReceiverSlot>().receiver(); }

}  // namespace hf
