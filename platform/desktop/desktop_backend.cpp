#include "platform/desktop/desktop_backend.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/gl/screenshot.h"
#include "platform/desktop/sdl_audio_output.h"

namespace hf {

std::unique_ptr<DesktopBackend> DesktopBackend::Open(const WindowSettings& settings, std::string& why) {
  auto window = SdlWindow::Open(settings, why);
  if (!window) return nullptr;
  return std::unique_ptr<DesktopBackend>(new DesktopBackend(std::move(window)));
}

void DesktopBackend::AttachAudio(Engine& engine) {
  std::string why;
  auto output = SdlAudioOutput::Open(why);
  if (!output) {
    engine.log().Write("audio: no sound device (" + why + "); playing silently");
    return;
  }
  engine.Get<AudioSystem>().SetOutput(std::move(output));
}

void DesktopBackend::DescribeTo(Engine& engine) const {
  engine.log().Write("window: OpenGL " + window_->GlDescription());
  if (!renderer_.TextProblem().empty()) engine.log().Write("window: texts not drawn: " + renderer_.TextProblem());
}

PointerSpace DesktopBackend::Space() const {
  int dw = 0, dh = 0, ww = 0, wh = 0;
  window_->DrawableSize(dw, dh);
  window_->WindowSize(ww, wh);
  return {LetterboxViewport(dw, dh), dh, ww > 0 ? static_cast<float>(dw) / ww : 1.0f};
}

bool DesktopBackend::Poll(Engine& engine) { return input_.Poll(engine, Space()); }

void DesktopBackend::Draw(const World& world) {
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  renderer_.Draw(world, w, h);
}

bool DesktopBackend::SaveScreenshot(const std::filesystem::path& file, std::string& why) const {
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  return hf::SaveScreenshot(file, w, h, why);
}

std::vector<uint8_t> DesktopBackend::ReadPicture(int& width, int& height) const {
  window_->DrawableSize(width, height);
  return hf::ReadPicture(width, height);
}

double DesktopBackend::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopBackend::Wait(double seconds) const {
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000)));
}

}  // namespace hf
