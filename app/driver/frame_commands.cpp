// Commands that let time pass: frames, wait, wait-until.
#include "app/driver/builtin_commands.h"
#include "app/driver/condition.h"
#include "app/driver/value_text.h"
#include "platform/core/reflection.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {

constexpr double kDefaultTimeout = 30;

// Frames until at least `seconds` of real time have passed, counted in clock ticks so that no drift builds up.
void RunFor(DriverContext& ctx, double seconds) {
  // The scene starts before the target is worked out, so any ticks that starting it takes do not
  // shorten the wait.
  ctx.EnsureSceneStarted();
  // The end is fixed once and whole frames run until it is reached or passed: with a target 2.5
  // ticks ahead and frames of one tick, three frames run.
  double target = ctx.RealTicks() + ctx.engine().clock().TicksFor(seconds);
  while (ctx.RealTicks() < target) ctx.RunFrame();
}

std::string WaitUntil(DriverContext& ctx, const Condition& condition, double timeout) {
  ctx.EnsureSceneStarted();
  double limit = ctx.RealTicks() + ctx.engine().clock().TicksFor(timeout);
  for (;;) {
    // The condition is checked before the limit and before any frame, so one that already holds
    // costs no frame, and one that comes true in the last frame still passes.
    Verdict v = CheckCondition(condition, ctx);
    if (!v.error.empty()) return v.error;
    if (v.holds) return "";
    if (ctx.RealTicks() >= limit) return "timed out after " + FormatFloat(timeout) + " s: " + v.found;
    ctx.RunFrame();
  }
}

}  // namespace

std::string ParseFrames(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 1, 1); !err.empty()) return err;
  int count = 0;
  if (!ParseIntText(args[0].text, count) || count < 0)
    return "frames takes a whole number, not \"" + args[0].text + "\"";
  // Parsing only builds the step; count is captured by value because the step runs after this
  // function has returned. A count of 0 still starts the scene.
  out = [count](DriverContext& ctx) {
    ctx.EnsureSceneStarted();
    ctx.RunFrames(count);
    return std::string();
  };
  return "";
}

std::string ParseWait(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 1, 1); !err.empty()) return err;
  double seconds = 0;
  if (auto err = ParseSecondsArg(args[0], "wait", seconds); !err.empty()) return err;
  out = [seconds](DriverContext& ctx) {
    RunFor(ctx, seconds);
    return std::string();
  };
  return "";
}

std::string ParseWaitUntil(const std::vector<Token>& args, Step& out) {
  Condition condition;
  size_t end = 0;
  if (auto err = ParseCondition(args, end, condition); !err.empty()) return err;
  double timeout = kDefaultTimeout;
  // ParseCondition leaves end at the first token it did not use: one token there is read as the
  // timeout, and a second is refused.
  if (end < args.size()) {
    if (auto err = ParseSecondsArg(args[end], "the timeout", timeout); !err.empty()) return err;
    ++end;
  }
  if (end < args.size()) return "unexpected \"" + args[end].text + "\"";
  out = [condition, timeout](DriverContext& ctx) { return WaitUntil(ctx, condition, timeout); };
  return "";
}

}  // namespace hf
