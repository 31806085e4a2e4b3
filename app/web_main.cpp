// The phone build in the browser: the page's frame callback drives the same
// fixed-step pacer as the window loop, and the world is drawn with WebGL 2.
// The store's folder /data is read from IndexedDB before main runs (see
// platform/web/site/pre.js and store_db.js); every save starts its write to
// IndexedDB in the same task, and a hidden page saves at once. Sound
// starts with the player's first touch, click or key, as browsers require.
#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver/driver_context.h"
#include "app/driver/expression.h"
#include "app/driver/press_check.h"
#include "app/driver/script_parser.h"
#include "app/driver/script_tokenizer.h"
#include "app/driver/value_text.h"
#include "app/game_session.h"
#include "platform/app/application.h"
#include "platform/audio/audio_system.h"
#include "platform/clock/frame_pacer.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_device.h"
#include "platform/ui/screen.h"
#include "platform/web/backend/openal_output.h"
#include "platform/web/backend/web_canvas.h"
#include "platform/web/backend/web_input.h"
#include "platform/web/backend/web_outlets.h"

namespace hf {
namespace {

constexpr int kMaxStepsPerDraw = 4;
// A phone's 2.6 device pixels per CSS pixel cost far more than they show in the 3D; the UI keeps them all.
constexpr double kMax3dPixelsPerCssPixel = 1.5;
constexpr const char* kCanvas = "#canvas";

EM_JS(void, hf_sync_store, (), { if (Module.hfSyncStore) Module.hfSyncStore(); });
EM_JS(int, hf_store_unread, (), { return Module.hfStoreUnread ? 1 : 0; });
EM_JS(int, hf_store_failing, (), { return window.hfStoreDb && hfStoreDb.failing() ? 1 : 0; });
EM_JS(int, hf_store_emptied, (), { return window.hfStoreDb && hfStoreDb.emptied() ? 1 : 0; });
// The page's start-up benchmark reads when the first picture was drawn.
EM_JS(void, hf_mark_first_picture, (), { if (self.performance && performance.mark) performance.mark("hf-first-picture"); });
EM_JS(void, hf_page_notice, (const char* text), { if (window.hfNotice) window.hfNotice(UTF8ToString(text)); });

class WebGame {
 public:
  WebGame(std::unique_ptr<WebCanvas> canvas, const SessionOptions& options)
      : canvas_(std::move(canvas)), session_(options), pacer_(options.stepSeconds, kMaxStepsPerDraw) {
    if (hf_store_unread() != 0) {
      // IndexedDB could not be read: the store opens as on a disk that cannot read, so
      // it runs on defaults, saves nothing and says so.
      session_.device().Get<StoreDisk>().faults->Fail(store::FileOp::OpenRead, EIO);
      session_.Crash();
    }
    Engine& engine = session_.engine();
    engine.log().Write("web: WebGL " + canvas_->GlDescription());
    if (!renderer_.TextProblem().empty()) engine.log().Write("web: texts not drawn: " + renderer_.TextProblem());
    InstallWebOutlets(engine);
    input_.Listen(kCanvas);
    renderer_.SetFrameBudget(FrameBudgetFor(options.stepSeconds));
    last_ = emscripten_get_now() / 1000;
    lastPicture_ = last_;
  }

  void Frame() {
    if (ended_) return;
    Engine& engine = session_.engine();
    canvas_->FitToPage();
    WebPointerSpace space{Shape(), canvas_->pixelRatio()};
    engine.Get<Screen>().SetSize(space.shape.width, space.shape.height);
    input_.Poll(engine, space);
    auto& mirror = session_.device().Get<StoreMirror>();
    mirror.failing = hf_store_failing() != 0;
    mirror.emptied = hf_store_emptied() != 0;
    double now = emscripten_get_now() / 1000;
    int steps = pacer_.Advance(now - last_);
    last_ = now;
    for (int i = 0; i < steps && !engine.QuitRequested(); ++i) session_.RunFrame();
    SyncIfSaved();
    if (engine.QuitRequested()) return End();
    if (steps == 0) return;
    input_.HoldPointerFor(engine);
    renderer_.SetQuality(engine.Get<Application>().QualityLevel());
    renderer_.SetPixelRatio(canvas_->pixelRatio(), kMax3dPixelsPerCssPixel);
    renderer_.AddFrameTime(now - lastPicture_);
    lastPicture_ = now;
    renderer_.Draw(engine.world(), Shape());
    if (!drawn_) hf_mark_first_picture();
    drawn_ = true;
  }

  // The page is hidden or going away: keep what the player has.
  void SaveNow() {
    if (ended_) return;
    session_.engine().store().Save();
    SyncIfSaved();
  }

  // Called from the page's handler of the first touch, click or key (see
  // index.html): an audio context made there is allowed to play.
  void StartAudio() {
    if (audioTried_) return;
    audioTried_ = true;
    std::string why;
    auto output = OpenAlOutput::Open(why);
    Engine& engine = session_.engine();
    if (!output) {
      engine.log().Write("audio: " + why + "; playing silently");
      return;
    }
    engine.Get<AudioSystem>().SetOutput(std::move(output));
    engine.log().Write("audio: started on the first touch");
  }

  // A page cannot close itself: the game ends, saves, and says how to come back.
  void End() {
    ended_ = true;
    session_.Shutdown();
    hf_sync_store();
    emscripten_cancel_main_loop();
    hf_page_notice("The game has ended. Reload the page to play again.");
  }

  // For the page's tests: where on the page (CSS pixels, origin top-left) a
  // player would touch the button bound to Class.Handler [ARG], as the driver's press finds it.
  std::string ButtonPoint(const std::string& spec) {
    PressRequest request;
    auto dot = spec.find('.');
    auto space = spec.find(' ');
    request.className = spec.substr(0, dot);
    request.handler = spec.substr(dot + 1, space == std::string::npos ? std::string::npos : space - dot - 1);
    if (space != std::string::npos) request.arg = spec.substr(space + 1);
    PressTarget target = FindPressTarget(session_.engine().world(), request);
    if (!target.refusal.empty()) return nlohmann::json{{"error", target.refusal}}.dump();
    Vec2 pixel = Shape().PixelAt(target.point);
    return nlohmann::json{{"x", pixel.x / canvas_->pixelRatio()}, {"y", pixel.y / canvas_->pixelRatio()}}.dump();
  }

  // For the page's tests: reads one expression of the driver's script
  // language ("kit.enemies-alive", "ui.centre PATH", Class.Field chains).
  std::string Read(const std::string& text) {
    TokenizedLine line = TokenizeLine(text);
    Expression expression;
    std::string error = line.error.empty() ? ParseExpression(line.tokens, expression) : line.error;
    if (!error.empty()) return nlohmann::json{{"error", error}}.dump();
    std::ostringstream out;
    DriverContext context(session_, out);
    Reading reading = expression.read(context);
    if (!reading.ok()) return nlohmann::json{{"error", reading.error}}.dump();
    return nlohmann::json{{"value", DriverText(reading.value)}}.dump();
  }

  // For the page's benchmark: runs one command of the driver's script language
  // between frames ("set GameManager.SelectedLevel (...)", "load-scene GamePlay").
  std::string Command(const std::string& text) {
    TokenizedLine line = TokenizeLine(text);
    Step step;
    std::string error = line.error;
    if (error.empty() && line.tokens.empty()) error = "no command";
    if (error.empty()) error = ParseCommand(line.tokens, step);
    if (error.empty()) {
      std::ostringstream out;
      DriverContext context(session_, out);
      try {
        error = step(context);
      } catch (const std::exception& e) {
        error = e.what();
      }
      SyncIfSaved();
    }
    return error.empty() ? "{}" : nlohmann::json{{"error", error}}.dump();
  }

  // For the page's tests: a point in reference units (origin bottom-left) in CSS pixels of the page.
  std::string PagePoint(double x, double y) {
    Vec2 pixel = Shape().PixelAt({static_cast<float>(x), static_cast<float>(y)});
    return nlohmann::json{{"x", pixel.x / canvas_->pixelRatio()}, {"y", pixel.y / canvas_->pixelRatio()}}.dump();
  }

  // For the page's benchmark: the 3D's scale and size, the canvas's size, and what the
  // renderer counted of its GL calls, for the last picture.
  std::string Render() const {
    PixelSize size = renderer_.LastRenderSize();
    GpuCounters gpu = renderer_.LastGpuCount();
    return nlohmann::json{{"scale", renderer_.RenderScale()},
                          {"width", size.width},
                          {"height", size.height},
                          {"canvasWidth", canvas_->width()},
                          {"canvasHeight", canvas_->height()},
                          {"drawCalls", gpu.drawCalls},
                          {"triangles", gpu.triangles},
                          {"pixelsShaded", gpu.pixelsShaded}}
        .dump();
  }

  // For the page's tests: where the game is.
  std::string State() {
    Engine& engine = session_.engine();
    return nlohmann::json{{"scene", engine.scenes().ActiveScene()},
                          {"cash", engine.store().GetInt("Curreny")},
                          {"saves", engine.store().SaveCount()}}
        .dump();
  }

 private:
  // In the task of the save, so that the write to IndexedDB starts as early as it can.
  void SyncIfSaved() {
    int saves = session_.engine().store().SaveCount();
    if (saves == syncedSaves_) return;
    syncedSaves_ = saves;
    hf_sync_store();
  }

  ScreenShape Shape() const { return {canvas_->width(), canvas_->height(), 0}; }

  std::unique_ptr<WebCanvas> canvas_;  // first: the GL objects below go before the context
  DesktopRenderer renderer_;
  WebInput input_;
  GameSession session_;
  FramePacer pacer_;
  double last_ = 0, lastPicture_ = 0;
  int syncedSaves_ = 0;
  bool ended_ = false;
  bool audioTried_ = false;
  bool drawn_ = false;
};

WebGame* game = nullptr;

void RunFrame(void*) { game->Frame(); }

}  // namespace
}  // namespace hf

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_state() {
  static std::string text;
  text = hf::game ? hf::game->State() : "{}";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_render() {
  static std::string text;
  text = hf::game ? hf::game->Render() : "{}";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_read(const char* expression) {
  static std::string text;
  text = hf::game ? hf::game->Read(expression) : "{\"error\":\"not started\"}";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_command(const char* line) {
  static std::string text;
  text = hf::game ? hf::game->Command(line) : "{\"error\":\"not started\"}";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_page_point(double x, double y) {
  static std::string text;
  text = hf::game ? hf::game->PagePoint(x, y) : "{\"error\":\"not started\"}";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void hf_web_save_now() {
  if (hf::game) hf::game->SaveNow();
}

extern "C" EMSCRIPTEN_KEEPALIVE void hf_web_start_audio() {
  if (hf::game) hf::game->StartAudio();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_button_point(const char* spec) {
  static std::string text;
  text = hf::game ? hf::game->ButtonPoint(spec) : "{\"error\":\"not started\"}";
  return text.c_str();
}

int main() {
  std::string why;
  auto canvas = hf::WebCanvas::Open(hf::kCanvas, why);
  if (!canvas) {
    hf::hf_page_notice(("This browser cannot show the game: " + why).c_str());
    std::fprintf(stderr, "huefire: %s\n", why.c_str());
    return 1;
  }
  hf::SessionOptions options;
  options.dataDir = "/data";
  options.assetDir = "/assets";
  options.echoLog = true;
  // No threads in this build: saves go to the in-memory folder, then at once to IndexedDB.
  options.saveWriting = hf::SaveWriting::OnMainThread;
  // Lives as long as the page: the browser keeps calling the frame.
  hf::game = new hf::WebGame(std::move(canvas), options);
  emscripten_set_main_loop_arg(hf::RunFrame, nullptr, 0, EM_FALSE);
  return 0;
}
