/*
 * Chooses between playing in a window and falling back. With HF_WINDOW_BUILD, RunWindowOrDemo
 * looks for a display, loads the window module, asks its entry for a surface and runs the game
 * loop on it; whichever step fails first passes its reason to FallBack. Without that macro,
 * FallBack is the only path.
 */
#include "app/window_main.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <tuple>

#include "app/demo.h"
#include "app/game_loop.h"
#include "platform/clock/start_up_marks.h"
#include "platform/surface/open_surface.h"

#ifdef HF_WINDOW_BUILD
#include <dlfcn.h>
#endif

namespace hf {

namespace {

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

// A variable set to an empty string counts as unset, so DISPLAY="" alone still means no display.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

std::optional<std::string> NoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // The offscreen driver draws without a display, so this test comes before the display variables;
  // any other driver name still needs one of them.
  if (driver && std::string(driver) == "offscreen") return std::nullopt;
  if (EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return std::nullopt;
  return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
}

// The module sits beside the executable.
std::filesystem::path WindowModulePath() {
  // With the error code, a failed read does not throw; the path becomes "./huefire-window.so",
  // whose slash makes dlopen open that file instead of searching the library paths.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::path(".") : exe.parent_path()) / "huefire-window.so";
}

SurfaceEntry LoadWindowModule(std::string& why) {
  auto path = WindowModulePath();
  // RTLD_NOW makes unresolved functions fail here, where falling back is still possible, not at
  // their first call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* err = dlerror();
    why = "the window module cannot be loaded: " + std::string(err ? err : path.string());
    return nullptr;
  }
  auto entry = reinterpret_cast<SurfaceEntry>(dlsym(module, kSurfaceEntry));
  if (!entry) why = "the window module " + path.string() + " has no " + kSurfaceEntry;
  MarkStartUp("window module loaded");
  return entry;  // stays loaded to the end of the process
}

int RunLoop(Surface& surface, const SessionOptions& options, const WindowOptions& window) {
  GameLoop loop(surface, options, window.touchUi);
  if (window.frames || window.screenshot)
    return loop.RunCounted(window.frames.value_or(kScreenshotFrames), window.screenshot);
  loop.RunRealTime();
  return 0;
}

}  // namespace

std::optional<std::string> WindowUnavailable() { return NoDisplay(); }

int RunWindowOrDemo(const SessionOptions& options, const WindowOptions& window) {
  if (auto why = WindowUnavailable()) return FallBack(options, window, *why);
  std::string why;
  SurfaceEntry entry = LoadWindowModule(why);
  if (!entry) return FallBack(options, window, why);
  SurfaceSettings settings;
  // A counted run is a batch job: no waiting for the screen's refresh.
  settings.vsync = !window.frames && !window.screenshot;
  if (window.size) std::tie(settings.width, settings.height) = *window.size;
  settings.safeInset = window.safeInset;
  settings.pixelsPerPoint = window.uiScale;
  // The entry returns a raw pointer that is owned from here on. The surface outlives the loop,
  // which is local to RunLoop.
  std::unique_ptr<Surface> surface(entry(&settings, &why));
  if (!surface) return FallBack(options, window, why);
  return RunLoop(*surface, options, window);
}

#else

std::optional<std::string> WindowUnavailable() { return "this build has no window (configured with HF_WINDOW=OFF)"; }

int RunWindowOrDemo(const SessionOptions& options, const WindowOptions& window) {
  // The dereference holds because WindowUnavailable always gives a reason in this build.
  return FallBack(options, window, *WindowUnavailable());
}

#endif

}  // namespace hf
