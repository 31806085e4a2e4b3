#pragma once
// The page's 3D in a canvas of its own (#scene, under the UI's canvas), its
// picture the 3D's render size and its CSS size the whole screen: the
// browser's compositor stretches it, which on a phone's 2.6 device pixels per
// CSS pixel costs far less than a pass of ours over every pixel of the screen.
// The UI's canvas above it is see-through and keeps the device's pixels.
#include <memory>
#include <string>

#include "platform/gl/scene_layer.h"
#include "platform/web/backend/web_canvas.h"

namespace hf {

class WebSceneLayer : public SceneLayer {
 public:
  // Nothing (and `why` says why) when the page has no such canvas or the browser gives it no context;
  // `ui`'s context is current again either way.
  static std::unique_ptr<WebSceneLayer> Open(const char* selector, WebCanvas& ui, std::string& why);

  void Enter(PixelSize size) override;
  void Leave() override { ui_.MakeCurrent(); }

 private:
  WebSceneLayer(std::unique_ptr<WebCanvas> scene, WebCanvas& ui) : scene_(std::move(scene)), ui_(ui) {}
  std::unique_ptr<WebCanvas> scene_;
  WebCanvas& ui_;
};

}  // namespace hf
