#pragma once
// The phone's motion sensor and buzzer in the page. While the player keeps
// gyro aim on, the page listens to the device's orientation
// (DeviceOrientationEvent, or the Generic Sensor API's RelativeOrientationSensor
// where only that is there) and each frame hands the latest pose to
// InputState; where the browser wants a yes first (iOS), it asks when the
// setting is turned on, or at the next tap if that was too late for the
// browser. Haptic pulses go to navigator.vibrate; a browser without it buzzes
// nothing.
namespace hf {

class Engine;

class WebMotion {
 public:
  // Once a frame, with the input.
  void Poll(Engine& engine);

 private:
  bool listening_ = false;
};

}  // namespace hf
