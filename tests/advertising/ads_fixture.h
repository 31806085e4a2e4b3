#pragma once
// An engine whose first scene holds the ads manager (with a notice panel),
// on the test ad network.
#include <functional>
#include <string>
#include <vector>

#include "advertising/ads_manager.h"
#include "main_menu_probe.h"
#include "platform/ads/ad_network_fixture.h"
#include "platform/ads/test_banner_view.h"
#include "platform/store/pref_store.h"

namespace hf::test {

class AdsFixture : public AdNetworkFixture {
 protected:
  // Builds the manager from scene data and runs its start-up: the network is
  // configured and started in frame 1 and the first loads go out in frame 2.
  AdsManager& StartManager(const std::string& fields = R"({"AdMayAppearPanel": "./Notice/Panel"})") {
    Scene(R"({"objects": [{"name": "AdsManager", "components": [{"type": "AdsManager", "fields": )" + fields +
          R"(}], "children": [{"name": "Notice", "components": [{"type": "Canvas"}],
              "children": [{"name": "Panel", "active": false}]}]}]})");
    Frames(2);
    return Manager();
  }
  AdsManager& Manager() { return *AdsManager::Instance(); }
  PrefStore& store() { return engine().store(); }

  bool NoticeShown() {
    auto* panel = world().FindByPath("AdsManager/Notice/Panel");
    return panel && panel->ActiveSelf();
  }
  std::vector<AdLoadRecord> LoadsOf(AdFormat format) {
    std::vector<AdLoadRecord> out;
    for (auto& r : network().Loads())
      if (r.format == format) out.push_back(r);
    return out;
  }
  int Loads(AdFormat format) { return network().LoadCount(format); }
  BannerState SlotState(int slot) {
    auto& view = Manager().bannerAd_Admob.at(slot)->BannerAdView;
    return view ? std::static_pointer_cast<TestBannerView>(view)->State() : BannerState::None;
  }
  void ForceAnswer(AdFormat format, LoadAnswer answer) { settings().forcedAnswers[format] = answer; }
  // Runs frames until the condition holds; false after `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }

  MainMenuProbe* AddMainMenu() {
    auto* object = world().CreateObject("MainMenu");
    return static_cast<MainMenuProbe*>(object->AddComponent(MainMenuProbe::StaticType()));
  }
};

}  // namespace hf::test
