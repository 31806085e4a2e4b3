/*
 * Joins the browser's page to the engine: two canvases, input, motion, sound, the store's flags
 * and the frame loop. Open needs the UI's canvas but can do without the 3D's, and the constructor
 * then starts listening and registers the surface in `opened`. That pointer is how plain C entry
 * points, the main loop and the page's first-touch call, find the surface. RunPasses only stores
 * the pass and returns; from then on the browser drives each one through RunPass and BrowserFrame
 * until the pass returns false.
 */
#include "platform/web/backend/web_surface.h"

#include <emscripten.h>

#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/engine/engine.h"
#include "platform/store/store_device.h"
#include "platform/ui/screen.h"
#include "platform/web/backend/web_audio_output.h"
#include "platform/web/backend/web_outlets.h"

namespace hf {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kSceneCanvas = "#scene";
// A phone's 2.6 device pixels per CSS pixel cost far more than they show in the 3D; the UI keeps them all.
constexpr double kMax3dPixelsPerCssPixel = 1.5;

// The store calls check that the page has set its hook or flag first; without it, nothing is
// synced and the flags read as false.
EM_JS(void, hf_sync_store, (), { if (Module.hfSyncStore) Module.hfSyncStore(); });
EM_JS(int, hf_store_unread, (), { return Module.hfStoreUnread ? 1 : 0; });
EM_JS(int, hf_store_failing, (), { return window.hfStoreDb && hfStoreDb.failing() ? 1 : 0; });
EM_JS(int, hf_store_emptied, (), { return window.hfStoreDb && hfStoreDb.emptied() ? 1 : 0; });
// The page's start-up benchmark reads when the first picture was drawn.
EM_JS(void, hf_mark_first_picture, (), { if (self.performance && performance.mark) performance.mark("hf-first-picture"); });
EM_JS(void, hf_page_notice, (const char* text), { if (window.hfNotice) window.hfNotice(UTF8ToString(text)); });

// The one surface of the page, for the page's own calls (the first touch's sound).
WebSurface* opened = nullptr;

void RunPass(void*) {
  if (opened) opened->BrowserFrame();
}

}  // namespace

std::unique_ptr<Surface> OpenSurface(const SurfaceSettings&, std::string& why) { return WebSurface::Open(why); }

std::unique_ptr<WebSurface> WebSurface::Open(std::string& why) {
  // See-through, for the 3D's canvas under it; where there is none the 3D's opaque clear fills it.
  auto canvas = WebCanvas::Open(kCanvas, true, why);
  if (!canvas) {
    hf_page_notice(("This browser cannot show the game: " + why).c_str());
    return nullptr;
  }
  // A missing 3D canvas is no failure of the surface, so its reason is kept apart from `why` and
  // logged later by DescribeTo.
  std::string sceneWhy;
  auto sceneLayer = WebSceneLayer::Open(kSceneCanvas, *canvas, sceneWhy);
  return std::unique_ptr<WebSurface>(new WebSurface(std::move(canvas), std::move(sceneLayer), sceneWhy));
}

WebSurface::WebSurface(std::unique_ptr<WebCanvas> canvas, std::unique_ptr<WebSceneLayer> sceneLayer,
                       std::string sceneLayerWhy)
    : canvas_(std::move(canvas)), sceneLayer_(std::move(sceneLayer)), sceneLayerWhy_(std::move(sceneLayerWhy)) {
  // Null when there is no 3D canvas. The renderer gets a bare pointer; the layer stays owned by
  // this surface.
  renderer_.SetSceneLayer(sceneLayer_.get());
  input_.Listen(kCanvas);
  opened = this;
}

WebSurface::~WebSurface() {
  // Clears the pointer only if it is still this surface's, so a surface opened since then stays
  // registered.
  if (opened == this) opened = nullptr;
}

void WebSurface::DescribeTo(Engine& engine) {
  engine.log().Write("web: WebGL " + canvas_->GlDescription());
  if (!sceneLayer_) engine.log().Write("web: the 3D is drawn under the UI (" + sceneLayerWhy_ + ")");
  if (!renderer_.TextProblem().empty()) engine.log().Write("web: texts not drawn: " + renderer_.TextProblem());
}

void WebSurface::OpenAudioNow() {
  // Sound is tried once. The flag is set before the attempt, so a browser that refuses is not
  // asked again at each touch; a call that comes before there is an engine does not use up the
  // try.
  if (audioTried_ || !audioEngine_) return;
  audioTried_ = true;
  std::string why;
  auto output = WebAudioOutput::Open(why);
  if (!output) {
    audioEngine_->log().Write("audio: " + why + "; playing silently");
    return;
  }
  audioEngine_->Get<AudioSystem>().SetOutput(std::move(output));
  audioEngine_->log().Write("audio: started on the first touch");
}

void WebSurface::InstallOutlets(Engine& engine) { InstallWebOutlets(engine); }

ScreenShape WebSurface::Shape() {
  // Fits the canvas first, so the size, ratio and edges below all come from the same reading of
  // the page.
  canvas_->FitToPage();
  ScreenShape shape{canvas_->width(), canvas_->height(), 0, static_cast<float>(canvas_->pixelRatio())};
  shape.edges = canvas_->safeEdges();
  return shape;
}

bool WebSurface::Poll(Engine& engine) {
  input_.Poll(engine, {engine.Get<Screen>().Shape(), canvas_->pixelRatio()});
  motion_.Poll(engine);
  return true;  // a page is left by closing it
}

void WebSurface::Draw(Engine& engine, int qualityLevel) {
  renderer_.SetQuality(qualityLevel);
  renderer_.SetPixelRatio(canvas_->pixelRatio(), kMax3dPixelsPerCssPixel);
  renderer_.Draw(engine.world(), engine.Get<Screen>().Shape());
}

void WebSurface::Present() {
  // Only the first Present leaves the mark; later ones do nothing here, as the browser shows the
  // canvas itself once the frame's callback returns.
  if (!presented_) hf_mark_first_picture();
  presented_ = true;
}

// emscripten_get_now counts milliseconds.
double WebSurface::Seconds() const { return emscripten_get_now() / 1000; }

void WebSurface::StoreSaved() { hf_sync_store(); }

bool WebSurface::StoreUnreadable() const { return hf_store_unread() != 0; }

void WebSurface::MirrorStore(Device& device) {
  auto& mirror = device.Get<StoreMirror>();
  mirror.failing = hf_store_failing() != 0;
  mirror.emptied = hf_store_emptied() != 0;
}

void WebSurface::RunPasses(std::function<bool()> pass) {
  // Kept in a member because this call returns before the first pass runs. A rate of 0 below lets
  // the browser's animation frames set the pace.
  pass_ = std::move(pass);
  // Returns at once: the browser calls each pass from its frames.
  emscripten_set_main_loop_arg(RunPass, nullptr, 0, EM_FALSE);
}

void WebSurface::BrowserFrame() {
  // False from the pass ends the loop for good: the pass is dropped, with whatever it captured,
  // only after it has returned.
  if (pass_ && !pass_()) {
    pass_ = nullptr;
    emscripten_cancel_main_loop();
  }
}

void WebSurface::Ended() { hf_page_notice("The game has ended. Reload the page to play again."); }

}  // namespace hf

// Called by name from the page's script, hence the C linkage and the keepalive. It does nothing
// while no surface is open.
extern "C" EMSCRIPTEN_KEEPALIVE void hf_web_start_audio() {
  if (hf::opened) hf::opened->OpenAudioNow();
}
