#pragma once
// The game's own loading and main menu scenes on the first scene's persistent
// managers. The asset folder links to the game's assets but puts an empty
// "GamePlay" in place, so the way into a level ends at a scene load and
// nothing of the level runs. Interstitials are not filled unless a test says
// so: each hand-off then ends after the one-second notice.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "advertising/ads_manager.h"
#include "menus/main_menu.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ads/test_ad_network_settings.h"
#include "platform/ads/test_banner_view.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {

class MenuFixture : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    assets_ = MakeAssets();
    ForceAnswer(AdFormat::Interstitial, LoadAnswer::NoFill);
    BootOnMenuAssets();
  }

  // A fresh engine on the same data directory; without a save first, it is a crash.
  void BootOnMenuAssets() {
    auto options = Options();
    options.assetDir = assets_;
    Boot(options);
  }
  void RestartOnMenuAssets() {
    engine_->ShutdownOrderly();
    BootOnMenuAssets();
  }

  // The first scene's managers alone (no loading screen), started.
  void StartManagers() {
    LoadSceneText(engine(),
                  R"({"include": ["parts/game_manager.json", "parts/sound_manager.json", "parts/ads_manager.json"],
                      "objects": []})",
                  "managers", assets_ / "scenes");
    Frames(2);
  }
  // The managers, then the main menu as the loading scene leaves it: created and started.
  MainMenu& OpenMenu() {
    StartManagers();
    return LoadMenu();
  }
  MainMenu& LoadMenu() {
    LoadScene("MainMenu");
    Frames(1);
    return menu();
  }

  void ForceAnswer(AdFormat format, LoadAnswer answer) {
    device_.Get<TestAdNetworkSettings>().forcedAnswers[format] = answer;
  }
  void RemoveAds() { engine().store().SetString("IsAdRemoved", "Yes"); }

  MainMenu& menu() {
    auto* m = MainMenu::Instance();
    if (!m) throw std::runtime_error("no main menu");
    return *m;
  }
  GameManager& game() { return *GameManager::Instance(); }
  AdsManager& ads() { return *AdsManager::Instance(); }
  PrefStore& store() { return engine().store(); }
  std::string ActiveScene() { return engine().scenes().ActiveScene(); }

  // Calls a handler as its button would.
  void Press(const std::string& handler, std::vector<std::string> args = {}) {
    if (!menu().CallOperation(handler, args)) throw std::runtime_error("no handler " + handler);
  }

  SceneObject& Object(const std::string& path) {
    auto* o = world().FindByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
  bool Shown(const ObjectRef& object) { return object.get() && object->ActiveInHierarchy(); }
  std::string TextOf(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
  float X(const ObjectRef& object) { return object->transform().localPosition.x; }
  float Y(const ObjectRef& object) { return object->transform().localPosition.y; }
  bool ShowcaseView() {
    return menu().MainCanvas->renderMode == CanvasRenderMode::ScreenSpaceCamera && Shown(menu().GunsAndCamera) &&
           !Shown(menu().MainAnimatedCamera);
  }
  bool MenuView() {
    return menu().MainCanvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay && !Shown(menu().GunsAndCamera) &&
           Shown(menu().MainAnimatedCamera);
  }
  bool BigBannerShown() { return BannerShown(1); }
  bool BannerShown(int slot) {
    auto& view = ads().bannerAd_Admob.at(slot)->BannerAdView;
    return view && std::static_pointer_cast<TestBannerView>(view)->State() == BannerState::Shown;
  }
  std::optional<AdFormat> AdOnScreen() { return engine().Get<TestAdNetwork>().presenter().Showing(); }
  int Clicks() {
    int n = 0;
    for (auto& name : engine().Get<AudioSystem>().Played()) n += name == "ButtonClick";
    return n;
  }
  // Frames until the condition holds; false after `seconds` of frames.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  // Frames until the condition holds, counted; -1 when it does not within `limit` frames.
  int FramesUntil(const std::function<bool()>& done, int limit = 3600) {
    for (int i = 0; i <= limit; ++i) {
      if (done()) return i;
      Frames(1);
    }
    return -1;
  }

  std::filesystem::path assets_;

 private:
  static std::filesystem::path MakeAssets() {
    auto dir = FreshDir("menu-assets");
    auto real = AssetDir();
    std::filesystem::create_directories(dir / "scenes");
    for (const char* entry : {"materials.json", "sounds"}) std::filesystem::create_symlink(real / entry, dir / entry);
    for (const char* entry : {"Loading.json", "MainMenu.json", "mainmenu", "guns", "parts"})
      std::filesystem::create_symlink(real / "scenes" / entry, dir / "scenes" / entry);
    std::ofstream(dir / "scenes" / "GamePlay.json") << R"({"objects": []})";
    return dir;
  }
};

}  // namespace hf::test
