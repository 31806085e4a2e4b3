// Downloads from a script. The network runs on real time while frames are
// only as fast as the machine, so instead of waiting a number of frames for a
// download a script settles them:
//   web settle [SECONDS]   runs frames and, whenever a download is pending,
//                          lets it finish before the next frame (at most
//                          SECONDS of real time in all, default 60), until
//                          three frames in a row start none
// The number of frames this runs depends only on what the game downloads, not
// on how fast the server answers. Downloaded pictures decode off the frame
// and count as pending too, so a settle waits for their decodes as well.
// Expressions: web.pending (downloads and picture decodes under way) and
// web.requests (downloads asked for since the game last started).
#include <chrono>
#include <cmath>
#include <thread>

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "platform/net/web_service.h"

namespace hf {

namespace {

constexpr double kDefaultSettleSeconds = 60;
constexpr int kQuietFrames = 3;

using Clock = std::chrono::steady_clock;

std::string CheckWeb(const DriverArgs& args) {
  if (args.empty() || args[0] != "settle") return "needs settle [SECONDS]";
  if (args.size() > 2) return "settle takes at most one number of seconds";
  double seconds = 0;
  if (args.size() == 2 && (!ParseNumber(args[1], seconds) || !std::isfinite(seconds) || seconds <= 0))
    return "settle needs a positive number of seconds, not \"" + args[1] + "\"";
  return "";
}

bool FinishPending(WebService& web, Clock::time_point deadline) {
  while (web.PendingCount() > 0) {
    if (Clock::now() > deadline) return false;
    web.Poll();
    std::this_thread::yield();
  }
  return true;
}

std::string RunWeb(DriverContext& ctx, const DriverArgs& args) {
  double seconds = kDefaultSettleSeconds;
  if (args.size() == 2) ParseNumber(args[1], seconds);
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto& web = ctx.engine().Get<WebService>();
  for (int quiet = 0; quiet < kQuietFrames;) {
    ctx.RunFrame();
    quiet = web.PendingCount() == 0 ? quiet + 1 : 0;
    if (!FinishPending(web, deadline))
      return "downloads still pending after " + FormatFloat(seconds) + " s of real time";
  }
  return "";
}

Reading ReadWeb(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  auto& web = ctx.engine().Get<WebService>();
  if (head == "web.pending") return Reading::Of(static_cast<int>(web.PendingCount()));
  if (head == "web.requests") return Reading::Of(static_cast<int>(web.StartedCount()));
  return Reading::Fail("unknown expression \"" + head + "\" (web.pending, web.requests)");
}

}  // namespace

void RegisterWebExtension() {
  RegisterDriverCommand("web", RunWeb, CheckWeb);
  RegisterDriverExpression("web", ReadWeb);
}

}  // namespace hf
