/*
 * Gives the 3D a page canvas and WebGL context of its own, made current by Enter and swapped for
 * the UI's by Leave.
 */
#include "platform/web/backend/web_scene_layer.h"

#include <emscripten.h>

namespace hf {

namespace {

EM_JS(int, hf_page_has, (const char* selector), { return document.querySelector(UTF8ToString(selector)) ? 1 : 0; });

}  // namespace

std::unique_ptr<WebSceneLayer> WebSceneLayer::Open(const char* selector, WebCanvas& ui, std::string& why) {
  if (!hf_page_has(selector)) {
    why = std::string("the page has no ") + selector;
    return nullptr;
  }
  auto scene = WebCanvas::Open(selector, false, why);
  // Opening a canvas makes its context current, so the UI's is put back before the result is
  // looked at.
  ui.MakeCurrent();
  if (!scene) return nullptr;
  return std::unique_ptr<WebSceneLayer>(new WebSceneLayer(std::move(scene), ui));
}

void WebSceneLayer::Enter(PixelSize size) {
  // An empty size keeps the canvas's last one; the context is switched regardless.
  if (size.width > 0 && size.height > 0) scene_->SetSize(size.width, size.height);
  scene_->MakeCurrent();
}

}  // namespace hf
