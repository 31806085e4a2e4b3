#include "app/window_main.h"

#include <cstdlib>
#include <iostream>
#include <tuple>

#include "app/demo.h"
#include "platform/app/application.h"

#ifdef HF_WINDOW_BUILD
#include "platform/desktop/clipboard_share_sink.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/input/input_state.h"
#endif

namespace hf {

namespace {

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

[[maybe_unused]] std::optional<std::string> NoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "offscreen") return std::nullopt;
  if (EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return std::nullopt;
  return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
}

int FallBack(const SessionOptions& options, const WindowOptions& window, const std::string& why) {
  if (window.screenshot) {
    std::cerr << "huefire: cannot take a screenshot: " << why << "\n";
    return 2;
  }
  std::cerr << "huefire: " << why << "; running the headless demo\n";
  return RunDemo(options);
}

}  // namespace

#ifdef HF_WINDOW_BUILD

namespace {

constexpr int kMaxStepsPerDraw = 4;

// A frame in the window never waits for the disk: saves are flushed on the I/O thread.
SessionOptions WithBackgroundSaves(SessionOptions options) {
  options.saveWriting = SaveWriting::InBackground;
  return options;
}

class WindowLoop {
 public:
  WindowLoop(DesktopBackend& backend, const SessionOptions& options, bool touchUi)
      : backend_(backend), session_(WithBackgroundSaves(options)) {
    if (touchUi) session_.engine().Get<InputState>().SetLastDevice(InputDevice::Touch);
    backend_.DescribeTo(session_.engine());
    backend_.AttachAudio(session_.engine());
    InstallDesktopOutlets(session_.engine());
  }
  int RunRealTime();
  int RunFrames(int frames, const std::optional<std::filesystem::path>& screenshot);

 private:
  bool Leaving() { return session_.engine().QuitRequested(); }
  void DrawAndPresent() {
    backend_.HoldPointerFor(session_.engine());
    // Read every picture, so a quality chosen in the settings shows in the next one.
    backend_.SetQuality(session_.engine().Get<Application>().QualityLevel());
    backend_.Draw(session_.engine());
    backend_.Present();
  }
  int End(int code) {
    session_.Shutdown();
    return code;
  }

  DesktopBackend& backend_;
  GameSession session_;
};

int WindowLoop::RunRealTime() {
  FramePacer pacer(session_.options().stepSeconds, kMaxStepsPerDraw);
  double last = backend_.Seconds();
  while (backend_.Poll(session_.engine()) && !Leaving()) {
    double now = backend_.Seconds();
    int steps = pacer.Advance(now - last);
    last = now;
    if (steps == 0) {
      backend_.Wait(pacer.UntilNextStep());
      continue;
    }
    for (int i = 0; i < steps && !Leaving(); ++i) session_.RunFrame();
    DrawAndPresent();
  }
  return End(0);
}

int WindowLoop::RunFrames(int frames, const std::optional<std::filesystem::path>& screenshot) {
  for (int i = 0; i < frames && !Leaving(); ++i) {
    if (!backend_.Poll(session_.engine())) {
      if (screenshot) std::cerr << "huefire: the window was closed before the screenshot\n";
      return End(screenshot ? 1 : 0);
    }
    session_.RunFrame();
    DrawAndPresent();
  }
  if (!screenshot) return End(0);
  backend_.SetQuality(session_.engine().Get<Application>().QualityLevel());
  backend_.Draw(session_.engine());
  std::string why;
  if (!backend_.SaveScreenshot(*screenshot, why)) {
    std::cerr << "huefire: screenshot not saved: " << why << "\n";
    return End(1);
  }
  return End(0);
}

}  // namespace

std::optional<std::string> WindowUnavailable() { return NoDisplay(); }

int RunWindowOrDemo(const SessionOptions& options, const WindowOptions& window) {
  if (auto why = WindowUnavailable()) return FallBack(options, window, *why);
  WindowSettings settings;
  // A counted run is a batch job: no waiting for the screen's refresh.
  settings.vsync = !window.frames && !window.screenshot;
  if (window.size) std::tie(settings.width, settings.height) = *window.size;
  settings.safeInset = window.safeInset;
  std::string why;
  auto backend = DesktopBackend::Open(settings, why);
  if (!backend) return FallBack(options, window, why);
  WindowLoop loop(*backend, options, window.touchUi);
  if (!window.frames && !window.screenshot) return loop.RunRealTime();
  return loop.RunFrames(window.frames.value_or(kScreenshotFrames), window.screenshot);
}

#else

std::optional<std::string> WindowUnavailable() { return "this build has no window (configured with HF_WINDOW=OFF)"; }

int RunWindowOrDemo(const SessionOptions& options, const WindowOptions& window) {
  return FallBack(options, window, *WindowUnavailable());
}

#endif

}  // namespace hf
