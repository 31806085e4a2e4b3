#pragma once
// A canvas of the page with a WebGL 2 context of its own: the UI's is sized in
// device pixels (CSS size times the device pixel ratio) so phones draw at their
// full sharpness; the 3D's is sized to the 3D's picture (WebSceneLayer).
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/ui/screen_shape.h"

namespace hf {

class WebCanvas {
 public:
  // Nothing (and `why` says why) when the browser gives no WebGL 2. A `seeThrough` canvas
  // has an alpha channel, so the page shows what lies under it where nothing is drawn.
  static std::unique_ptr<WebCanvas> Open(const char* selector, bool seeThrough, std::string& why);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  void MakeCurrent() { emscripten_webgl_make_context_current(context_); }

  // Follows the page's layout and pixel ratio; call once per drawn picture.
  void FitToPage();
  // Its picture `width` x `height` device pixels, whatever its size on the page.
  void SetSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Device pixels per CSS pixel, as events come in CSS pixels.
  double pixelRatio() const { return ratio_; }
  // The page's safe area (env(safe-area-inset-*): a notch, rounded corners), in device pixels.
  SafeEdges safeEdges() const { return edges_; }
  std::string GlDescription() const;

 private:
  WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
      : selector_(std::move(selector)), context_(context) {}
  std::string selector_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  int width_ = 0, height_ = 0;
  double ratio_ = 1;
  SafeEdges edges_;
};

}  // namespace hf
