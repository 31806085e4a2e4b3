/*
 * Implements the engine's surface on an SDL window. Shape reports the window's current size and
 * scale, while Poll and Draw work from the shape stored in Screen, so Screen has to be brought up
 * to date from Shape before they run. Events pass through input_, pictures through renderer_, and
 * the pointer hold is settled from the controls and the focus together.
 */
#include "platform/desktop/desktop_surface.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/clock/start_up_marks.h"
#include "platform/desktop/clipboard_share_sink.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/sdl_audio_output.h"
#include "platform/engine/engine.h"
#include "platform/input/controls.h"
#include "platform/ui/screen.h"

namespace hf {

std::unique_ptr<Surface> OpenSurface(const SurfaceSettings& settings, std::string& why) {
  return DesktopSurface::Open(settings, why);
}

std::unique_ptr<DesktopSurface> DesktopSurface::Open(const SurfaceSettings& settings, std::string& why) {
  // Only the size and vsync go to the window; the inset and scale settings stay with the surface,
  // which applies them in Shape.
  WindowSettings window;
  window.width = settings.width;
  window.height = settings.height;
  window.vsync = settings.vsync;
  auto sdl = SdlWindow::Open(window, why);
  if (!sdl) return nullptr;
  std::unique_ptr<DesktopSurface> surface(
      new DesktopSurface(std::move(sdl), settings.safeInset, settings.pixelsPerPoint));
  surface->displayPixelsPerPoint_ = surface->window_->DisplayPixelsPerPoint();
  MarkStartUp("renderer made");
  return surface;
}

void DesktopSurface::StartAudio(Engine& engine) {
  std::string why;
  auto output = SdlAudioOutput::Open(why);
  if (!output) {
    engine.log().Write("audio: no sound device (" + why + "); playing silently");
    return;
  }
  // Ownership of the opened device passes to the audio system. On the failure path above,
  // SetOutput is not called at all.
  engine.Get<AudioSystem>().SetOutput(std::move(output));
}

void DesktopSurface::InstallOutlets(Engine& engine) { InstallDesktopOutlets(engine); }

void DesktopSurface::DescribeTo(Engine& engine) {
  engine.log().Write("window: OpenGL " + window_->GlDescription());
  if (!renderer_.TextProblem().empty()) engine.log().Write("window: texts not drawn: " + renderer_.TextProblem());
}

float DesktopSurface::DrawablePerWindowUnit() const {
  int dw = 0, dh = 0, ww = 0, wh = 0;
  window_->DrawableSize(dw, dh);
  window_->WindowSize(ww, wh);
  // 1920 drawable pixels over 1280 window units give 1.5; a zero width gives 1.
  return ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
}

ScreenShape DesktopSurface::Shape() {
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  // --ui-scale, else the display's dpi, else the window's own HiDPI ratio.
  float display = displayPixelsPerPoint_ > 0 ? displayPixelsPerPoint_ : DrawablePerWindowUnit();
  // The first positive value wins: a setting of 0 with a display value of 1.25 gives 1.25, while a
  // setting of 2 overrides both fallbacks.
  return {w, h, safeInset_, pixelsPerPoint_ > 0 ? pixelsPerPoint_ : display};
}

bool DesktopSurface::Poll(Engine& engine) {
  return input_.Poll(engine, {engine.Get<Screen>().Shape(), DrawablePerWindowUnit()});
}

void DesktopSurface::HoldPointerFor(Engine& engine) {
  bool want = engine.Get<ControlInput>().WantsPointerCapture() && engine.Get<Screen>().Focused();
  engine.Get<InputState>().SetPointerCaptured(want);
  if (want == pointerHeld_) return;
  // Keeps what was wanted, not what SDL managed, so PointerHeld can be true although relative mode
  // was refused.
  pointerHeld_ = want;
  // Without relative mode (some video drivers) the motion still arrives; only the cursor stays.
  if (SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE) != 0 && want && !holdRefusalLogged_) {
    holdRefusalLogged_ = true;
    engine.log().Write(std::string("window: the mouse is not held (") + SDL_GetError() + ")");
  }
}

void DesktopSurface::Draw(Engine& engine, int qualityLevel) {
  // Set before drawing, so a changed level already applies to this picture.
  renderer_.SetQuality(qualityLevel);
  renderer_.Draw(engine.world(), engine.Get<Screen>().Shape());
}

bool DesktopSurface::SaveScreenshot(const std::filesystem::path& file, std::string& why) const {
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  return hf::SaveScreenshot(file, w, h, why);
}

std::vector<uint8_t> DesktopSurface::ReadPicture(int& width, int& height) const {
  // The caller's width and height are outputs: they are overwritten with the drawable size, which
  // is then the size read back.
  window_->DrawableSize(width, height);
  return hf::ReadPicture(width, height);
}

double DesktopSurface::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopSurface::Wait(double seconds) {
  // SDL_Delay takes whole milliseconds, so 0.0005 s is rounded up to 1 instead of becoming no wait
  // at all.
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000)));
}

}  // namespace hf
