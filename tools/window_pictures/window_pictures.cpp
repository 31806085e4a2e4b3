// Saves the main menu, the gun shop and levels 1, 10, 16 and 20 at each
// graphics quality as PNGs in a folder, the same frames every run (the clock
// steps a fixed time and the match's randomness is seeded), so two builds'
// pictures can be compared pixel by pixel.
//   window_pictures OUT_DIR
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/window/window_match.h"
#include "menus/main_menu.h"
#include "platform/ads/test_ad_network_settings.h"
#include "platform/app/application.h"

namespace {

bool Keep(hf::WindowMatch& match, const std::filesystem::path& dir, const std::string& name) {
  std::string why;
  if (match.Save(dir / (name + ".png"), why)) return true;
  std::cerr << "window_pictures: " << name << ": " << why << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: window_pictures OUT_DIR\n";
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  hf::SessionOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / ("hf-window-pictures-" + std::to_string(::getpid()));
  std::filesystem::remove_all(options.dataDir);
  options.assetDir = HF_ASSET_DIR;
  std::string why;
  auto match = hf::WindowMatch::Open(options, why);
  if (!match) {
    std::cerr << "window_pictures: no window: " << why << "\n";
    return 1;
  }
  // No interstitial between the menu and the gun shop, so the shop itself is in the picture.
  match->engine().device().Get<hf::TestAdNetworkSettings>().forcedAnswers[hf::AdFormat::Interstitial] =
      hf::LoadAnswer::NoFill;
  auto& app = match->engine().Get<hf::Application>();
  bool ok = true;
  auto atEachQuality = [&](const std::string& name) {
    for (int quality = 0; quality < 3; ++quality) {
      app.SetQualityLevel(quality);
      match->Draw();
      ok = Keep(*match, out, name + "_q" + std::to_string(quality)) && ok;
    }
  };
  match->StartMainMenu();
  match->Run(120);
  atEachQuality("main_menu");
  if (auto* menu = hf::MainMenu::Instance(); menu && menu->CallOperation("OnPlayClick", {})) {
    match->Run(600);
    atEachQuality("gun_shop");
  } else {
    std::cerr << "window_pictures: no gun shop\n";
    ok = false;
  }
  for (int level : {1, 10, 16, 20}) {
    match->StartLevel(level, 4);
    match->Run(90);
    atEachQuality("level" + std::to_string(level));
  }
  std::filesystem::remove_all(options.dataDir);
  return ok ? 0 : 1;
}
