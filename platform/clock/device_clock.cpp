/*
 * Computes the time from a base kept in device state, so a new DeviceClock on that device
 * continues it. A base of 09:00 taken at 10 s reads 09:00:02.5 at 12.5 s.
 */
#include "platform/clock/device_clock.h"

#include <ctime>

namespace hf {

DeviceClock::DeviceClock(Engine& engine) : device_(engine.device()), state_(device_.Get<DeviceClockState>()) {
  if (!state_.base) Set(SystemLocalTime());
}

LocalTime DeviceClock::Now() const {
  return state_.base->reading.Plus(TicksOfSeconds(device_.RealSeconds() - state_.base->atRealSeconds));
}

void DeviceClock::Set(const LocalTime& time) { state_.base = DeviceClockState::Base{time, device_.RealSeconds()}; }

// Shifts only the reading; atRealSeconds stays, so time already elapsed still counts.
void DeviceClock::Add(ClockTicks d) { state_.base->reading = state_.base->reading.Plus(d); }

LocalTime SystemLocalTime() {
  auto read = std::chrono::system_clock::now();
  auto now = std::chrono::floor<ClockTicks>(read);
  std::time_t seconds = std::chrono::system_clock::to_time_t(read);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {now, std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff})};
}

}  // namespace hf
