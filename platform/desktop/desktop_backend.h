#pragma once
// The window build in one piece for the app's loop: the window, the drawing,
// SDL's events, the mouse held for the match, the sound device and the
// real-time clock.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/desktop_input.h"
#include "platform/desktop/sdl_window.h"
#include "platform/gl/desktop_renderer.h"

namespace hf {

class Engine;

class DesktopBackend {
 public:
  // Nothing (and `why` says why) when no window opens.
  static std::unique_ptr<DesktopBackend> Open(const WindowSettings& settings, std::string& why);

  // The game's sound goes to the sound device; without one it stays silent and the log says so once.
  void AttachAudio(Engine& engine);
  void DescribeTo(Engine& engine) const;
  // Handles waiting events; false once the player has asked to leave.
  bool Poll(Engine& engine);
  // Holds the mouse for the match (relative mode) while the controls want it
  // and the window has focus, and lets it go otherwise; call after the frames.
  void HoldPointerFor(Engine& engine);
  bool PointerHeld() const { return pointerHeld_; }
  void Draw(Engine& engine);
  // The graphics quality (0 low .. 2 high) the next pictures are drawn at.
  void SetQuality(int qualityLevel) { renderer_.SetQuality(qualityLevel); }
  const DesktopRenderer& renderer() const { return renderer_; }
  DesktopRenderer& renderer() { return renderer_; }
  // The last drawn picture, RGBA, top row first (call before Present).
  std::vector<uint8_t> ReadPicture(int& width, int& height) const;
  // The pads are looked for once the first picture is shown.
  void Present() {
    window_->Present();
    window_->StartPads();
  }
  // Saves the last drawn picture (call before Present).
  bool SaveScreenshot(const std::filesystem::path& file, std::string& why) const;

  double Seconds() const;
  void Wait(double seconds) const;

 private:
  DesktopBackend(std::unique_ptr<SdlWindow> window, float safeInset, float pixelsPerPoint)
      : window_(std::move(window)), safeInset_(safeInset), pixelsPerPoint_(pixelsPerPoint) {}

  // Declared first: the GL objects of the renderer go before the context.
  std::unique_ptr<SdlWindow> window_;
  DesktopRenderer renderer_;
  DesktopInput input_;
  float safeInset_ = 0;
  float pixelsPerPoint_ = 0;         // --ui-scale; 0: the display's
  float displayPixelsPerPoint_ = 0;  // the display's dpi / 96; 0 when unknown
  bool pointerHeld_ = false;
  bool holdRefusalLogged_ = false;
};

}  // namespace hf
