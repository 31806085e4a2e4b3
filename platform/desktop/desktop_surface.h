#pragma once
// The window build's surface: an SDL2 window with a GL ES 3.0 context, SDL's
// events, the mouse held for the match, the sound device and SDL's clock.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/desktop_input.h"
#include "platform/desktop/sdl_window.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/surface/open_surface.h"

namespace hf {

class DesktopSurface : public Surface {
 public:
  // Nothing (and `why` says why) when no window opens.
  static std::unique_ptr<DesktopSurface> Open(const SurfaceSettings& settings, std::string& why);

  void DescribeTo(Engine& engine) override;
  // The game's sound goes to the sound device; without one it stays silent and the log says so once.
  void StartAudio(Engine& engine) override;
  void InstallOutlets(Engine& engine) override;
  // A frame in the window never waits for the disk: saves are flushed on the I/O thread.
  SaveWriting Saves() const override { return SaveWriting::InBackground; }

  ScreenShape Shape() override;
  bool Poll(Engine& engine) override;
  // Relative mode while the controls want the mouse and the window has focus.
  void HoldPointerFor(Engine& engine) override;
  bool PointerHeld() const { return pointerHeld_; }
  void Draw(Engine& engine, int qualityLevel) override;
  // The pads are looked for once the first picture is shown.
  void Present() override {
    window_->Present();
    window_->StartPads();
  }
  DesktopRenderer& renderer() override { return renderer_; }
  std::vector<uint8_t> ReadPicture(int& width, int& height) const override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& why) const override;

  double Seconds() const override;
  void Wait(double seconds) override;
  void RunPasses(std::function<bool()> pass) override {
    while (pass()) {
    }
  }

 private:
  DesktopSurface(std::unique_ptr<SdlWindow> window, float safeInset, float pixelsPerPoint)
      : window_(std::move(window)), safeInset_(safeInset), pixelsPerPoint_(pixelsPerPoint) {}
  float DrawablePerWindowUnit() const;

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
