#include "app/window/window_match.h"

#include <algorithm>
#include <string>

#include "level/equipped_gun.h"

#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "state/game_manager.h"

namespace hf {

std::unique_ptr<WindowMatch> WindowMatch::Open(const SessionOptions& options, std::string& why, int width, int height) {
  SurfaceSettings settings;
  settings.width = width;
  settings.height = height;
  settings.vsync = false;
  auto surface = OpenSurface(settings, why);
  if (!surface) return nullptr;
  return std::unique_ptr<WindowMatch>(new WindowMatch(std::move(surface), options));
}

WindowMatch::WindowMatch(std::unique_ptr<Surface> surface, const SessionOptions& options)
    : surface_(std::move(surface)), loop_(std::make_unique<GameLoop>(*surface_, options)) {
  loop_->session().RunFrame();
}

WindowMatch::~WindowMatch() {
  loop_->End();
  loop_.reset();  // before the surface: the GL objects go before the context
}

// The shop never lets a locked gun be carried into a level, and the level
// equips the stored selection in its place; the match does the same and says
// so, so that a test asking for a gun it has not bought sees what it got.
int WindowMatch::StartLevel(int level, int gun) {
  int carried = 0;
  if (auto* game = GameManager::Instance()) {
    const auto& guns = game->GunsDataList;
    if (gun >= 1 && gun <= static_cast<int>(guns.size())) game->SelectedGun = guns[gun - 1];
    game->SelectedGun = GunToEquip(*game);
    auto at = std::find(guns.begin(), guns.end(), game->SelectedGun);
    if (game->SelectedGun && at != guns.end()) carried = static_cast<int>(at - guns.begin()) + 1;
    if (carried != gun)
      engine().log().Write("gun " + std::to_string(gun) + " is not owned: the match starts with gun " +
                           std::to_string(carried));
    if (level >= 1 && level <= static_cast<int>(game->LevelsDataList.size()))
      game->SelectedLevel = game->LevelsDataList[level - 1];
  }
  engine().scenes().LoadScene("GamePlay");
  Run(2);
  return carried;
}

void WindowMatch::StartMainMenu() {
  engine().store().SetString("IsPrivacyPolicyAccepted", "Yes");
  engine().scenes().LoadScene("MainMenu");
  Run(2);
}

void WindowMatch::Run(int frames) {
  for (int i = 0; i < frames; ++i) loop_->DrawnFrame();
}

void WindowMatch::Draw() { loop_->Draw(); }

std::vector<uint8_t> WindowMatch::Picture(int& width, int& height) const {
  return surface_->ReadPicture(width, height);
}

bool WindowMatch::Save(const std::filesystem::path& file, std::string& why) const {
  return surface_->SaveScreenshot(file, why);
}

}  // namespace hf
