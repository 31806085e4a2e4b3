/*
 * Couples a game session to a desktop backend, and is compiled only with HF_WINDOW_BUILD. The
 * constructor runs one undrawn frame, which loads the first scene before a caller can pick a level
 * or the menu. Both Start methods set up state, ask for a scene and run two drawn frames. Picture
 * and Save then read from the backend.
 */
#include "app/window/window_match.h"

#ifdef HF_WINDOW_BUILD

#include "platform/app/application.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "state/game_manager.h"

namespace hf {

std::unique_ptr<WindowMatch> WindowMatch::Open(const SessionOptions& options, std::string& why, int width, int height) {
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.vsync = false;
  auto backend = DesktopBackend::Open(settings, why);
  if (!backend) return nullptr;
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<WindowMatch>(new WindowMatch(std::move(backend), options));
}

WindowMatch::WindowMatch(std::unique_ptr<DesktopBackend> backend, const SessionOptions& options)
    : backend_(std::move(backend)), session_(options) {
  session_.RunFrame();
}

WindowMatch::~WindowMatch() { session_.Shutdown(); }

void WindowMatch::StartLevel(int level, int gun) {
  auto* game = GameManager::Instance();
  if (game) {
    // Numbers count from 1: gun 1 picks GunsDataList[0]. A number outside the list leaves the
    // current selection, and the scene is loaded all the same.
    if (gun >= 1 && gun <= static_cast<int>(game->GunsDataList.size())) game->SelectedGun = game->GunsDataList[gun - 1];
    if (level >= 1 && level <= static_cast<int>(game->LevelsDataList.size()))
      game->SelectedLevel = game->LevelsDataList[level - 1];
  }
  engine().scenes().LoadScene("GamePlay");
  Run(2);
}

void WindowMatch::StartMainMenu() {
  engine().store().SetString("IsPrivacyPolicyAccepted", "Yes");
  engine().scenes().LoadScene("MainMenu");
  Run(2);
}

void WindowMatch::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Tells the engine the window's real shape before the frame lays out the UI.
    backend_->Poll(engine());
    session_.RunFrame();
    Draw();
  }
}

void WindowMatch::Draw() {
  // Read at each draw, so a changed quality setting shows in the next picture.
  backend_->SetQuality(engine().Get<Application>().QualityLevel());
  backend_->Draw(engine());
}

std::vector<uint8_t> WindowMatch::Picture(int& width, int& height) const {
  return backend_->ReadPicture(width, height);
}

bool WindowMatch::Save(const std::filesystem::path& file, std::string& why) const {
  return backend_->SaveScreenshot(file, why);
}

}  // namespace hf

#endif
