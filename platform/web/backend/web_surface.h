#pragma once
// The phone build's surface: the page's canvas with WebGL 2, html5.h input,
// the motion sensor and the buzzer, the browser's clock and frames, sound
// through an audio worklet opened on the player's first touch, the page's
// links and share sheet, and the store written through to IndexedDB after
// every save (platform/web/site/pre.js).
#include <functional>
#include <memory>
#include <string>

#include "platform/gl/desktop_renderer.h"
#include "platform/surface/open_surface.h"
#include "platform/web/backend/web_canvas.h"
#include "platform/web/backend/web_input.h"
#include "platform/web/backend/web_motion.h"
#include "platform/web/backend/web_scene_layer.h"

namespace hf {

class WebSurface : public Surface {
 public:
  static std::unique_ptr<WebSurface> Open(std::string& why);
  ~WebSurface() override;

  void DescribeTo(Engine& engine) override;
  // Browsers let sound start only in the handler of a touch, click or key:
  // the page calls hf_web_start_audio from there (index.html).
  void StartAudio(Engine& engine) override { audioEngine_ = &engine; }
  void OpenAudioNow();
  void InstallOutlets(Engine& engine) override;
  // No threads in this build: saves go to the in-memory file system, then to IndexedDB asynchronously.
  SaveWriting Saves() const override { return SaveWriting::OnMainThread; }

  ScreenShape Shape() override;
  bool Poll(Engine& engine) override;
  void HoldPointerFor(Engine& engine) override { input_.HoldPointerFor(engine); }
  void Draw(Engine& engine, int qualityLevel) override;
  // The browser shows what was drawn when the frame's callback returns.
  void Present() override;
  DesktopRenderer& renderer() override { return renderer_; }

  double Seconds() const override;
  // The browser calls the next pass at its next frame.
  void Wait(double) override {}
  void StoreSaved() override;
  bool StoreUnreadable() const override;
  void MirrorStore(Device& device) override;
  void RunPasses(std::function<bool()> pass) override;
  // A page cannot close itself: it says how to come back.
  void Ended() override;
  // The browser's frame: one pass, until a pass says the game has ended.
  void BrowserFrame();

  // Device pixels per CSS pixel (the page's events and tests speak CSS pixels).
  double pixelRatio() const { return canvas_->pixelRatio(); }

 private:
  WebSurface(std::unique_ptr<WebCanvas> canvas, std::unique_ptr<WebSceneLayer> sceneLayer, std::string sceneLayerWhy);

  std::unique_ptr<WebCanvas> canvas_;          // first: the GL objects below go before the contexts
  std::unique_ptr<WebSceneLayer> sceneLayer_;  // none: the 3D is drawn under the UI in canvas_
  std::string sceneLayerWhy_;
  DesktopRenderer renderer_;
  WebInput input_;
  WebMotion motion_;
  std::function<bool()> pass_;
  Engine* audioEngine_ = nullptr;
  bool audioTried_ = false;
  bool presented_ = false;
};

}  // namespace hf
