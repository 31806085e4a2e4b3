// The test build of the page only (huefire_web_test, site-test/): entry points
// through which the browser tests and the page's benchmark read and drive the
// game with the driver's script language. The page a phone installs has none.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/driver/driver_context.h"
#include "app/driver/expression.h"
#include "app/driver/press_check.h"
#include "app/driver/script_parser.h"
#include "app/driver/script_tokenizer.h"
#include "app/driver/value_text.h"
#include "app/game_loop.h"
#include "app/web/page_loop.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/render/quality_preset.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "platform/ui/screen.h"

namespace hf {
namespace {

const char* Answer(const std::string& json) {
  static std::string text;
  text = json;
  return text.c_str();
}

const char* NotStarted() { return Answer(R"({"error":"not started"})"); }

std::string Error(const std::string& what) { return nlohmann::json{{"error", what}}.dump(); }

// A point in reference units (origin bottom-left) in CSS pixels of the page (origin top-left).
std::string PagePointOf(GameLoop& loop, Vec2 units) {
  Vec2 pixel = loop.engine().Get<Screen>().Shape().PixelAt(units);
  double ratio = emscripten_get_device_pixel_ratio();
  return nlohmann::json{{"x", pixel.x / ratio}, {"y", pixel.y / ratio}}.dump();
}

// Where a player would touch the button bound to Class.Handler [ARG], as the driver's press finds it.
std::string ButtonPoint(GameLoop& loop, const std::string& spec) {
  PressRequest request;
  auto dot = spec.find('.');
  auto space = spec.find(' ');
  request.className = spec.substr(0, dot);
  request.handler = spec.substr(dot + 1, space == std::string::npos ? std::string::npos : space - dot - 1);
  if (space != std::string::npos) request.arg = spec.substr(space + 1);
  PressTarget target = FindPressTarget(loop.engine().world(), request);
  if (!target.refusal.empty()) return Error(target.refusal);
  return PagePointOf(loop, target.point);
}

// One expression of the driver's script language ("kit.enemies-alive", "ui.centre PATH", Class.Field chains).
std::string Read(GameLoop& loop, const std::string& text) {
  TokenizedLine line = TokenizeLine(text);
  Expression expression;
  std::string error = line.error.empty() ? ParseExpression(line.tokens, expression) : line.error;
  if (!error.empty()) return Error(error);
  std::ostringstream out;
  DriverContext context(loop.session(), out);
  Reading reading = expression.read(context);
  if (!reading.ok()) return Error(reading.error);
  return nlohmann::json{{"value", DriverText(reading.value)}}.dump();
}

// One command of the driver's script language, between frames ("set ...", "load-scene GamePlay").
std::string Command(GameLoop& loop, const std::string& text) {
  TokenizedLine line = TokenizeLine(text);
  Step step;
  std::string error = line.error;
  if (error.empty() && line.tokens.empty()) error = "no command";
  if (error.empty()) error = ParseCommand(line.tokens, step);
  if (error.empty()) {
    std::ostringstream out;
    DriverContext context(loop.session(), out);
    try {
      error = step(context);
    } catch (const std::exception& e) {
      error = e.what();
    }
    loop.WriteThroughSaves();
  }
  return error.empty() ? "{}" : Error(error);
}

// The preset the renderer drew the last picture with.
int RenderQuality(const DesktopRenderer& renderer) {
  for (int level = 0; level < kQualityPresetCount; ++level)
    if (&renderer.Quality() == &QualityPresetFor(level)) return level;
  return -1;
}

std::string State(GameLoop& loop) {
  Engine& engine = loop.engine();
  const DesktopRenderer& renderer = loop.surface().renderer();
  const PixelSize size = renderer.LastRenderSize();
  return nlohmann::json{{"scene", engine.scenes().ActiveScene()},
                        {"cash", engine.store().GetInt("Curreny")},
                        {"saves", engine.store().SaveCount()},
                        {"renderQuality", RenderQuality(renderer)},
                        {"renderWidth", size.width},
                        {"renderHeight", size.height}}
      .dump();
}

// For the page's benchmark: the 3D's scale and size, the canvas's size, and what the
// renderer counted of its GL calls, for the last picture.
std::string Render(GameLoop& loop) {
  const DesktopRenderer& renderer = loop.surface().renderer();
  const ScreenShape& screen = loop.engine().Get<Screen>().Shape();
  PixelSize size = renderer.LastRenderSize();
  GpuCounters gpu = renderer.LastGpuCount();
  return nlohmann::json{{"scale", renderer.RenderScale()}, {"width", size.width},
                        {"height", size.height},           {"canvasWidth", screen.width},
                        {"canvasHeight", screen.height},   {"drawCalls", gpu.drawCalls},
                        {"triangles", gpu.triangles},      {"pixelsShaded", gpu.pixelsShaded}}
      .dump();
}

}  // namespace
}  // namespace hf

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_render() {
  return hf::PageLoop() ? hf::Answer(hf::Render(*hf::PageLoop())) : hf::Answer("{}");
}

// The 3D held at `scale` of the canvas (0 lets dynamic resolution choose again): the crisp test's picture at 1.
extern "C" EMSCRIPTEN_KEEPALIVE void hf_web_hold_scale(double scale) {
  if (hf::PageLoop()) hf::PageLoop()->surface().renderer().HoldScale(static_cast<float>(scale));
}

// The game's clock at `rate` times real time (1 again for real time): the menus' fixed waits pass sooner.
extern "C" EMSCRIPTEN_KEEPALIVE void hf_web_clock_rate(double rate) {
  if (hf::PageLoop()) hf::PageLoop()->SetClockRate(rate);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_state() {
  return hf::PageLoop() ? hf::Answer(hf::State(*hf::PageLoop())) : hf::Answer("{}");
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_read(const char* expression) {
  return hf::PageLoop() ? hf::Answer(hf::Read(*hf::PageLoop(), expression)) : hf::NotStarted();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_command(const char* line) {
  return hf::PageLoop() ? hf::Answer(hf::Command(*hf::PageLoop(), line)) : hf::NotStarted();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_page_point(double x, double y) {
  if (!hf::PageLoop()) return hf::NotStarted();
  return hf::Answer(hf::PagePointOf(*hf::PageLoop(), {static_cast<float>(x), static_cast<float>(y)}));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* hf_web_button_point(const char* spec) {
  return hf::PageLoop() ? hf::Answer(hf::ButtonPoint(*hf::PageLoop(), spec)) : hf::NotStarted();
}
