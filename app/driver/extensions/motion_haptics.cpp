// The phone's motion sensor and buzzer from a script:
//   motion ALPHA BETA GAMMA [ANGLE]  the device now reports this pose (a
//                                    DeviceOrientationEvent's angles in degrees;
//                                    ANGLE the screen's rotation, default 90:
//                                    landscape) and so has a motion sensor
//   motion none                      no motion sensor (as headless starts)
//   haptics buzzer yes|no            whether the device can buzz (headless: no)
// Expressions: haptics.hit-taken and haptics.kill (how many of each pulse the
// game asked for while the player kept vibration on), haptics.on (the setting in
// force).
#include <cmath>

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "platform/input/haptics.h"
#include "platform/input/input_state.h"

namespace hf {

namespace {

bool Number(const std::string& text, float& out) {
  double n = 0;
  if (!ParseNumber(text, n) || !std::isfinite(n)) return false;
  out = static_cast<float>(n);
  return true;
}

std::string CheckMotion(const DriverArgs& args) {
  if (args.size() == 1 && args[0] == "none") return "";
  if (args.size() != 3 && args.size() != 4) return "takes ALPHA BETA GAMMA [ANGLE] or none";
  float n = 0;
  for (const auto& a : args)
    if (!Number(a, n)) return "\"" + a + "\" is not a number";
  return "";
}

std::string RunMotion(DriverContext& ctx, const DriverArgs& args) {
  auto& input = ctx.engine().Get<InputState>();
  if (args[0] == "none") {
    input.SetMotionSensor(false);
    return "";
  }
  float v[4] = {0, 0, 0, 90};
  for (size_t i = 0; i < args.size(); ++i) Number(args[i], v[i]);
  input.SetMotionSensor(true);
  input.SetMotion({DeviceOrientationRotation(v[0], v[1], v[2]), v[3]});
  return "";
}

std::string CheckHaptics(const DriverArgs& args) {
  if (args.size() == 2 && args[0] == "buzzer" && (args[1] == "yes" || args[1] == "no")) return "";
  return "takes buzzer yes|no";
}

std::string RunHaptics(DriverContext& ctx, const DriverArgs& args) {
  ctx.engine().Get<Haptics>().SetAvailable(args[1] == "yes");
  return "";
}

Reading ReadHaptics(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  auto& haptics = ctx.engine().Get<Haptics>();
  if (head == "haptics.hit-taken") return Reading::Of(haptics.Count(HapticPulse::HitTaken));
  if (head == "haptics.kill") return Reading::Of(haptics.Count(HapticPulse::Kill));
  if (head == "haptics.on") return Reading::Of(haptics.Enabled());
  return Reading::Fail("haptics takes .hit-taken, .kill or .on");
}

}  // namespace

void RegisterMotionHapticsExtension() {
  RegisterDriverCommand("motion", RunMotion, CheckMotion);
  RegisterDriverCommand("haptics", RunHaptics, CheckHaptics);
  RegisterDriverExpression("haptics", ReadHaptics);
}

}  // namespace hf
