/*
 * Makes a WebGL 2 context on the page canvas a selector names, and keeps that canvas's pixel size
 * in step with its place on the page. Open makes the context current and fits the canvas once;
 * later calls to FitToPage read the CSS size, pixel ratio and safe area again. Both ways of sizing
 * end in SetSize, which touches the element only on a real change.
 */
#include "platform/web/backend/web_canvas.h"

#include <emscripten.h>

#include <cmath>

#include "platform/gl/gl.h"

namespace hf {

namespace {

// One side of the page's safe area in CSS px (0 top, 1 right, 2 bottom, 3 left), read
// from an element whose padding is env(safe-area-inset-*) (index.html's #safe-area).
EM_JS(double, hf_safe_area_side, (int side), {
  var probe = document.getElementById("safe-area");
  if (!probe) return 0;
  var style = getComputedStyle(probe);
  var value = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][side];
  return parseFloat(value) || 0;
});

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(const char* selector, bool seeThrough, std::string& why) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.alpha = seeThrough ? EM_TRUE : EM_FALSE;
  attributes.antialias = EM_FALSE;
  // Screenshots read the drawn picture back after the frame.
  attributes.preserveDrawingBuffer = EM_TRUE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
  // Emscripten returns the handle as a positive number and an error as zero or less, so the number
  // in `why` is its error code.
  if (context <= 0) {
    why = "no WebGL 2 context (error " + std::to_string(context) + ")";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  auto canvas = std::unique_ptr<WebCanvas>(new WebCanvas(selector, context));
  canvas->FitToPage();
  return canvas;
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context_); }

void WebCanvas::FitToPage() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  ratio_ = emscripten_get_device_pixel_ratio();
  // Rounds to the nearest whole pixel: 412 CSS pixels at a ratio of 2.625 are 1081.5, so the
  // canvas gets 1082.
  int width = static_cast<int>(std::lround(cssWidth * ratio_));
  int height = static_cast<int>(std::lround(cssHeight * ratio_));
  auto side = [this](int i) { return static_cast<float>(hf_safe_area_side(i) * ratio_); };
  // In the probe's numbering this is left, top, right, bottom.
  edges_ = {side(3), side(0), side(1), side(2)};
  SetSize(width, height);
}

void WebCanvas::SetSize(int width, int height) {
  // Setting a canvas's size clears its picture even when the numbers stay the same, so an
  // unchanged size must not reach the element.
  if (width == width_ && height == height_) return;
  emscripten_set_canvas_element_size(selector_.c_str(), width, height);
  width_ = width;
  height_ = height;
}

std::string WebCanvas::GlDescription() const {
  auto text = [](GLenum what) {
    const auto* s = glGetString(what);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace hf
