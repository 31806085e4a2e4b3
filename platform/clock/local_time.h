#pragma once
// A moment as a device's local clock shows it: the instant (UTC) and the
// device's offset from UTC at that moment. Ticks are 100 ns, the resolution of
// the stored time texts (seven fractional second digits).
#include <chrono>
#include <cstdint>
#include <ratio>

namespace hf {

using ClockTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using UtcInstant = std::chrono::sys_time<ClockTicks>;

struct LocalTime {
  UtcInstant instant{};
  std::chrono::minutes utcOffset{0};

  // The wall-clock reading: the instant moved by the offset.
  std::chrono::local_time<ClockTicks> Wall() const {
    return std::chrono::local_time<ClockTicks>{instant.time_since_epoch() + utcOffset};
  }
  LocalTime Plus(ClockTicks d) const { return {instant + d, utcOffset}; }
  bool operator==(const LocalTime&) const = default;
};

// Seconds as clock ticks, rounded to the nearest tick.
inline ClockTicks TicksOfSeconds(double seconds) {
  return std::chrono::round<ClockTicks>(std::chrono::duration<double>(seconds));
}

}  // namespace hf
