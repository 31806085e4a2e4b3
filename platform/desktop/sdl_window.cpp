#include "platform/desktop/sdl_window.h"

#include <dlfcn.h>

#include <thread>

#include "platform/clock/start_up_marks.h"
#include "platform/gl/gl.h"

namespace hf {

namespace {

void AskForGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

std::string Failed(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Loading the GL library and Mesa's driver (with the LLVM it links) is a good
// part of opening the window: page faults, relocations and LLVM's own start. A
// thread loads them while SDL talks to the display server; SDL's own loading
// then finds them in memory. They stay loaded to the end of the process.
void LoadGlLibraries() {
#ifdef HF_MESA_GL_DRIVER
  dlopen(HF_MESA_GL_DRIVER, RTLD_NOW | RTLD_LOCAL);
#endif
  dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
}

class GlPreload {
 public:
  GlPreload() : thread_(LoadGlLibraries) {}
  ~GlPreload() { thread_.join(); }
  GlPreload(const GlPreload&) = delete;
  GlPreload& operator=(const GlPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& why) {
  // A finger is a touch, not also a mouse click; a mouse is never a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  GlPreload preload;  // done by the time the context is made, which waits for the same libraries
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    why = Failed("no video");
    return nullptr;
  }
  MarkStartUp("video up");
  AskForGlEs3();
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                       settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    why = Failed("no window");
    SDL_Quit();
    return nullptr;
  }
  MarkStartUp("window made");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    why = Failed("no OpenGL ES 3.0 context");
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // Unsupported under some X servers; the loop paces itself anyway.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  MarkStartUp("context made");
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Pads are welcome but not needed; those already plugged in arrive as added devices at the next events.
void SdlWindow::StartPads() {
  if (padsStarted_) return;
  padsStarted_ = true;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

float SdlWindow::DisplayPixelsPerPoint() const {
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
  // A made-up figure (some virtual displays) is no measure of the screen.
  return dpi >= 48 && dpi <= 1000 ? dpi / 96 : 0;
}

std::string SdlWindow::GlDescription() const {
  auto text = [](GLenum what) {
    const auto* s = glGetString(what);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace hf
