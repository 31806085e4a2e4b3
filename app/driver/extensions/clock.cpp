// The device's local time from a script:
//   clock set ISO8601   the device reads that time now and runs on from it
//   clock add HOURS     moves the device's time (negative goes back, fractions allowed)
// Expression: clock, the device's local time now in the stored form.
// The clock belongs to the device, so it outlives restart and crash.
#include <cmath>

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "platform/clock/device_clock.h"
#include "platform/clock/iso8601.h"

namespace hf {

namespace {

// A hundred years either way keeps the clock far from the ends of its range.
constexpr double kMostHours = 100 * 366 * 24;

std::string CheckClock(const DriverArgs& args) {
  if (args.size() != 2 || (args[0] != "set" && args[0] != "add")) return "clock takes set ISO8601 or add HOURS";
  if (args[0] == "set" && !ParseIso8601(args[1]))
    return "\"" + args[1] + "\" is not a local time like 2026-12-22T09:30:00.0000000+01:00";
  double hours = 0;
  if (args[0] == "add" && (!ParseNumber(args[1], hours) || !std::isfinite(hours) || std::abs(hours) > kMostHours))
    return "add needs a number of hours (at most " + std::to_string(static_cast<int>(kMostHours)) +
           " either way), not \"" + args[1] + "\"";
  return "";
}

std::string RunClock(DriverContext& ctx, const DriverArgs& args) {
  auto& clock = ctx.engine().Get<DeviceClock>();
  if (args[0] == "set") {
    clock.Set(*ParseIso8601(args[1]));
    return "";
  }
  double hours = 0;
  ParseNumber(args[1], hours);
  clock.Add(TicksOfSeconds(hours * 3600));
  return "";
}

Reading ReadClock(DriverContext& ctx, const std::string&, const DriverArgs&) {
  return Reading::Of(FormatIso8601(ctx.engine().Get<DeviceClock>().Now()));
}

}  // namespace

void RegisterClockExtension() {
  RegisterDriverCommand("clock", RunClock, CheckClock);
  RegisterDriverExpression("clock", ReadClock);
}

}  // namespace hf
