// The window run, built as a module of its own (huefire-window.so) that the game
// loads only when it opens a window: SDL, its video and sound back ends and the
// font libraries stay out of headless runs.
#include "app/window/window_module.h"

#include <iostream>
#include <tuple>

#include "platform/app/application.h"
#include "platform/clock/frame_pacer.h"
#include "platform/clock/start_up_marks.h"
#include "platform/desktop/clipboard_share_sink.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/input/input_state.h"

namespace hf {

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
    MarkStartUp("engine booted");
    if (touchUi) session_.engine().Get<InputState>().SetLastDevice(InputDevice::Touch);
    backend_.DescribeTo(session_.engine());
    backend_.AttachAudio(session_.engine());
    MarkStartUp("audio up");
    InstallDesktopOutlets(session_.engine());
  }
  int RunRealTime();
  int RunFrames(int frames, const std::optional<std::filesystem::path>& screenshot);

 private:
  bool Leaving() { return session_.engine().QuitRequested(); }
  void RunFrame() {
    if (!session_.SceneStarted()) {
      session_.StartFirstScene();
      MarkStartUp("first scene loaded");
    }
    session_.RunFrame();
  }
  void DrawAndPresent() {
    backend_.HoldPointerFor(session_.engine());
    // Read every picture, so a quality chosen in the settings shows in the next one.
    backend_.SetQuality(session_.engine().Get<Application>().QualityLevel());
    backend_.Draw(session_.engine());
    if (!presented_) MarkStartUp("first picture drawn");
    backend_.Present();
    // The benchmark's end point: the first picture handed to the window.
    if (!presented_) MarkStartUp("first picture");
    presented_ = true;
  }
  int End(int code) {
    session_.Shutdown();
    return code;
  }

  DesktopBackend& backend_;
  GameSession session_;
  bool presented_ = false;
};

int WindowLoop::RunRealTime() {
  FramePacer pacer(session_.options().stepSeconds, kMaxStepsPerDraw);
  // Dynamic resolution keeps each picture inside the engine's step.
  backend_.renderer().SetFrameBudget(FrameBudgetFor(session_.options().stepSeconds));
  double last = backend_.Seconds(), lastPicture = last;
  while (backend_.Poll(session_.engine()) && !Leaving()) {
    double now = backend_.Seconds();
    int steps = pacer.Advance(now - last);
    last = now;
    if (steps == 0) {
      backend_.Wait(pacer.UntilNextStep());
      continue;
    }
    for (int i = 0; i < steps && !Leaving(); ++i) RunFrame();
    backend_.renderer().AddFrameTime(now - lastPicture);
    lastPicture = now;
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
    RunFrame();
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

int RunWindow(const SessionOptions& options, const WindowOptions& window, std::string& why) {
  WindowSettings settings;
  // A counted run is a batch job: no waiting for the screen's refresh.
  settings.vsync = !window.frames && !window.screenshot;
  if (window.size) std::tie(settings.width, settings.height) = *window.size;
  settings.safeInset = window.safeInset;
  settings.pixelsPerPoint = window.uiScale;
  auto backend = DesktopBackend::Open(settings, why);
  if (!backend) return kNoWindow;
  WindowLoop loop(*backend, options, window.touchUi);
  if (!window.frames && !window.screenshot) return loop.RunRealTime();
  return loop.RunFrames(window.frames.value_or(kScreenshotFrames), window.screenshot);
}

}  // namespace hf

extern "C" int hf_window_run(const hf::SessionOptions* options, const hf::WindowOptions* window, std::string* why) {
  return hf::RunWindow(*options, *window, *why);
}
