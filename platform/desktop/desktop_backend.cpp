/*
 * Opens the window and carries each frame's traffic between it and the engine. Poll copies the
 * window's current sizes into Screen and only then hands SDL's events to input_, so clicks and
 * touches are placed with this frame's shape; Draw later renders the world at the shape Screen
 * holds. HoldPointerFor works from the state the controls and Screen have reached by then and
 * remembers its last answer in pointerHeld_.
 */
#include "platform/desktop/desktop_backend.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/clock/start_up_marks.h"
#include "platform/desktop/sdl_audio_output.h"
#include "platform/engine/engine.h"
#include "platform/gl/screenshot.h"
#include "platform/input/controls.h"
#include "platform/ui/screen.h"

namespace hf {

std::unique_ptr<DesktopBackend> DesktopBackend::Open(const WindowSettings& settings, std::string& why) {
  auto window = SdlWindow::Open(settings, why);
  if (!window) return nullptr;
  // The constructor is private, so make_unique cannot reach it. The window must already be open
  // here, because the renderer is built inside this object and needs its GL context.
  std::unique_ptr<DesktopBackend> backend(
      new DesktopBackend(std::move(window), settings.safeInset, settings.pixelsPerPoint));
  backend->displayPixelsPerPoint_ = backend->window_->DisplayPixelsPerPoint();
  MarkStartUp("renderer made");
  return backend;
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

bool DesktopBackend::Poll(Engine& engine) {
  int dw = 0, dh = 0, ww = 0, wh = 0;
  window_->DrawableSize(dw, dh);
  window_->WindowSize(ww, wh);
  // A 1280-unit window with 2560 drawable pixels gives 2. A width of 0 falls back to 1 instead of
  // dividing by zero.
  float drawablePerWindowUnit = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
  auto& screen = engine.Get<Screen>();
  screen.SetSize(dw, dh);
  screen.SetSafeInset(safeInset_);
  // --ui-scale, else the display's dpi, else the window's own HiDPI ratio.
  float display = displayPixelsPerPoint_ > 0 ? displayPixelsPerPoint_ : drawablePerWindowUnit;
  screen.SetPixelsPerPoint(pixelsPerPoint_ > 0 ? pixelsPerPoint_ : display);
  return input_.Poll(engine, {screen.Shape(), drawablePerWindowUnit});
}

void DesktopBackend::HoldPointerFor(Engine& engine) {
  bool want = engine.Get<ControlInput>().WantsPointerCapture() && engine.Get<Screen>().Focused();
  // InputState is told on every call, while SDL is bothered only when the answer changes.
  engine.Get<InputState>().SetPointerCaptured(want);
  if (want == pointerHeld_) return;
  // Recorded before SDL is asked, so a refused hold is not tried again each frame.
  pointerHeld_ = want;
  // Without relative mode (some video drivers) the motion still arrives; only the cursor stays.
  if (SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE) != 0 && want && !holdRefusalLogged_) {
    holdRefusalLogged_ = true;
    engine.log().Write(std::string("window: the mouse is not held (") + SDL_GetError() + ")");
  }
}

void DesktopBackend::Draw(Engine& engine) { renderer_.Draw(engine.world(), engine.Get<Screen>().Shape()); }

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
  // Rounded up so the wait is not cut short: 0.0042 s is 4.2 ms and becomes 5. Zero or negative
  // returns at once.
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000)));
}

}  // namespace hf
