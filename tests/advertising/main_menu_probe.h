#pragma once
// Stands in for the main menu: a component that takes reward outcomes and,
// like the menu, registers itself as the receiver when it wakes and leaves
// when destroyed. Its type is left out of the registry so that the real main
// menu keeps its name there.
#include <memory>
#include <string>
#include <vector>

#include "advertising/reward_receiver.h"
#include "platform/core/reflection.h"

namespace hf::test {

class MainMenuProbe : public Component, public RewardReceiver {
 public:
  static const TypeInfo& StaticType() {
    static const TypeInfo* info = detail::BuildType<MainMenuProbe>("MainMenuProbe", true);
    return *info;
  }
  const TypeInfo& Type() const override { return StaticType(); }
  static void Reflect(TypeBuilder<MainMenuProbe>&) {}

  void Awake() override { engine().Get<RewardReceiverSlot>().Register(*this); }
  void OnDestroy() override { engine().Get<RewardReceiverSlot>().Unregister(*this); }

  void GiveRewardAfterRewardedVideoAd() override { calls->push_back("GiveRewardAfterRewardedVideoAd"); }
  void GiveRewardAfterRewardedInterAd() override { calls->push_back("GiveRewardAfterRewardedInterAd"); }
  void ShowNoAdNotification() override { calls->push_back("ShowNoAdNotification"); }

  // Outlives the probe, so a test can read it after the menu is gone.
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace hf::test
