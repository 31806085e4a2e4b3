#include "platform/web/backend/web_motion.h"

#include <emscripten.h>

#include "platform/engine/engine.h"
#include "platform/input/controls.h"
#include "platform/input/haptics.h"
#include "platform/input/input_state.h"
#include "platform/input/motion_look.h"

namespace hf {

namespace {

EM_JS(int, hf_motion_present, (), {
  return typeof DeviceOrientationEvent !== "undefined" || typeof RelativeOrientationSensor !== "undefined" ? 1 : 0;
});

EM_JS(int, hf_can_vibrate, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });

// Starts or stops listening; the latest reading waits in Module.hfMotion.
EM_JS(void, hf_motion_listen, (int on), {
  var m = Module.hfMotion || (Module.hfMotion = {on: false, stop: null, euler: null, quat: null});
  if (!!on === m.on) return;
  m.on = !!on;
  m.euler = m.quat = null;
  if (!m.on) {
    if (m.stop) m.stop();
    m.stop = null;
    return;
  }
  function listen() {
    if (!m.on || m.stop) return;
    if (typeof DeviceOrientationEvent === "undefined") {
      try {
        var sensor = new RelativeOrientationSensor({frequency: 60});
        sensor.addEventListener("reading", function() { m.quat = sensor.quaternion; });
        sensor.start();
        m.stop = function() { sensor.stop(); };
      } catch (e) {
      }
      return;
    }
    var handler = function(e) {
      // A desktop's browser reports once with no angles at all.
      if (e.alpha === null && e.beta === null && e.gamma === null) return;
      m.euler = [e.alpha || 0, e.beta || 0, e.gamma || 0];
    };
    window.addEventListener("deviceorientation", handler);
    m.stop = function() { window.removeEventListener("deviceorientation", handler); };
  }
  var ask = typeof DeviceOrientationEvent !== "undefined" && DeviceOrientationEvent.requestPermission;
  if (!ask) return listen();
  // iOS asks the player, and only from a tap: the one that turned the setting
  // on has just gone, which some versions still count; else the next tap asks.
  var request = function() {
    DeviceOrientationEvent.requestPermission().then(function(answer) {
      if (answer === "granted") listen();
    }, function() {
      if (m.on) window.addEventListener("touchend", request, {once: true});
    });
  };
  request();
});

// 1: alpha, beta, gamma in out[0..2]; 2: a quaternion (x, y, z, w) in out[0..3]; 0: nothing yet.
// out[4]: the screen's rotation from the device's portrait.
EM_JS(int, hf_motion_read, (float* out), {
  var m = Module.hfMotion;
  if (!m || !m.on || !(m.euler || m.quat)) return 0;
  var angle = screen.orientation ? screen.orientation.angle : (window.orientation || 0);
  var v = m.euler || m.quat;
  var at = out >> 2;
  for (var i = 0; i < v.length; ++i) HEAPF32[at + i] = v[i];
  HEAPF32[at + 4] = angle;
  return m.euler ? 1 : 2;
});

EM_JS(void, hf_vibrate, (const int* pattern, int count), {
  try {
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
  } catch (e) {
  }
});

}  // namespace

void WebMotion::Poll(Engine& engine) {
  auto& input = engine.Get<InputState>();
  input.SetMotionSensor(hf_motion_present() != 0);
  bool wanted = input.HasMotionSensor() && engine.Get<ControlInput>().Look().gyro;
  if (wanted != listening_) hf_motion_listen(wanted ? 1 : 0);
  listening_ = wanted;
  float v[5] = {0, 0, 0, 0, 0};
  int kind = listening_ ? hf_motion_read(v) : 0;
  if (kind == 1) input.SetMotion({DeviceOrientationRotation(v[0], v[1], v[2]), v[4]});
  if (kind == 2) input.SetMotion({Quat(v[3], v[0], v[1], v[2]), v[4]});

  auto& haptics = engine.Get<Haptics>();
  haptics.SetAvailable(hf_can_vibrate() != 0);
  for (HapticPulse pulse : haptics.TakePending()) {
    const auto& pattern = HapticPattern(pulse);
    hf_vibrate(pattern.data(), static_cast<int>(pattern.size()));
  }
}

}  // namespace hf
