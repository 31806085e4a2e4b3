#pragma once
// The real level scene on the game's own persistent managers (the first
// scene's fragments), booted as the game boots. The asset folder links
// to the game's assets and adds an empty "MainMenu", so the ways out of the
// level can load it. Interstitials are not filled unless a test says so:
// each hand-off then ends after the one-second notice.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "level/level_manager.h"
#include "level/play_ui.h"
#include "platform/ads/test_ad_network_settings.h"
#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {

class LevelFixture : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    assets_ = MakeAssets();
    device_.Get<TestAdNetworkSettings>().forcedAnswers[AdFormat::Interstitial] = LoadAnswer::NoFill;
    BootOnLevelAssets();
  }

  // A fresh engine on the same data directory; without a save first, it is a crash.
  void BootOnLevelAssets() {
    auto options = Options();
    options.assetDir = assets_;
    Boot(options);
  }

  void StartManagers() {
    LoadSceneText(engine(),
                  R"({"include": ["parts/game_manager.json", "parts/sound_manager.json", "parts/ads_manager.json"],
                      "objects": []})",
                  "managers", assets_ / "scenes");
    Frames(1);
  }
  void RemoveAds() { engine().store().SetString("IsAdRemoved", "Yes"); }

  // The level of catalog number n (1-based), loaded as the menu loads it.
  void PlayLevel(int number) {
    game().SelectedLevel = game().LevelsDataList.at(number - 1);
    LoadScene("GamePlay");
  }
  void StartLevel(int number) {
    StartManagers();
    PlayLevel(number);
  }

  GameManager& game() { return *GameManager::Instance(); }
  LevelManager& level() { return *LevelManager::Instance(); }
  PlayUI& screens() { return *PlayUI::Instance(); }
  SceneObject& Object(const std::string& path) {
    auto* o = world().FindByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool Shown(const std::string& path) { return Object(path).ActiveSelf(); }
  std::string TextOf(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
  FpsPlayer& player() { return *Object("FPSMain").GetComponent<FpsPlayer>(); }

  // The kit reports a death for each of the first n living enemies of the active level.
  void KillEnemies(int n) {
    for (auto* c : world().FindComponents(FpsEnemy::kTypeName)) {
      auto* enemy = static_cast<FpsEnemy*>(c);
      if (n == 0) return;
      if (!enemy->IsDead()) enemy->Die(), --n;
    }
  }
  int LivingEnemies() {
    int living = 0;
    for (auto* c : world().FindComponents(FpsEnemy::kTypeName)) living += !static_cast<FpsEnemy*>(c)->IsDead();
    return living;
  }
  // Frames until the condition holds; false after `seconds` of frames.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  float TimeScale() { return engine().clock().TimeScale(); }

  std::filesystem::path assets_;

 private:
  static std::filesystem::path MakeAssets() {
    auto dir = FreshDir("level-assets");
    auto real = AssetDir();
    std::filesystem::create_directories(dir / "scenes");
    for (const char* entry : {"materials.json", "sounds"}) std::filesystem::create_symlink(real / entry, dir / entry);
    for (const char* entry : {"GamePlay.json", "gameplay", "guns", "parts"})
      std::filesystem::create_symlink(real / "scenes" / entry, dir / "scenes" / entry);
    std::ofstream(dir / "scenes" / "MainMenu.json") << R"({"objects": []})";
    return dir;
  }
};

}  // namespace hf::test
