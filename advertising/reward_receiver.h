#pragma once
// Where reward outcomes go: the main menu implements this. The ads manager
// depends on nothing in menus/, so it finds the live main menu by its class
// name and asks it for this interface; a destroyed menu reads as absent.
#include "platform/core/world.h"

namespace hf {

class RewardReceiver {
 public:
  virtual ~RewardReceiver() = default;
  virtual void GiveRewardAfterRewardedVideoAd() = 0;
  virtual void GiveRewardAfterRewardedInterAd() = 0;
  virtual void ShowNoAdNotification() = 0;
};

inline constexpr const char* kRewardReceiverClass = "MainMenu";

// The live main menu (active or not), or null when none exists.
inline RewardReceiver* FindRewardReceiver(const World& world) {
  return dynamic_cast<RewardReceiver*>(world.FindComponent(kRewardReceiverClass, true));
}

}  // namespace hf
