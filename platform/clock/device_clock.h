#pragma once
// The device's local time. What the clock reads belongs to the device, so it
// outlives restarts and crashes: it is a base reading taken at some moment of
// the device's real time and advanced with the real-time frames since then.
// The base is the system's local time, read once when the device first asks
// for it; a tester can set or move it (driver `clock set`, `clock add`).
#include <optional>

#include "platform/clock/local_time.h"
#include "platform/core/device.h"
#include "platform/engine/engine.h"

namespace hf {

struct DeviceClockState : DeviceState {
  struct Base {
    LocalTime reading;
    double atRealSeconds = 0;  // Device::RealSeconds when the clock read `reading`
  };
  std::optional<Base> base;
};

class DeviceClock : public Service {
 public:
  explicit DeviceClock(Engine& engine);

  LocalTime Now() const;
  // The clock reads `time` now and runs on from there.
  void Set(const LocalTime& time);
  // Moves the clock by `d` (negative goes back); the offset stays.
  void Add(ClockTicks d);

 private:
  Device& device_;
  DeviceClockState& state_;
};

// The system's own clock and time zone; read only for a device's first reading.
LocalTime SystemLocalTime();

}  // namespace hf
