#pragma once
// Short buzzes of the phone for what the player should feel: a hit taken and
// a kill, each with a pattern of its own. The kit asks for a pulse; the
// backend plays it (navigator.vibrate in the phone build) and a device that
// cannot buzz plays nothing. The player can switch them off.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/engine/engine.h"

namespace hf {

enum class HapticPulse { HitTaken, Kill, Count };

// Milliseconds of buzz, pause, buzz ...: one short knock for a hit, a double for a kill.
const std::vector<int>& HapticPattern(HapticPulse pulse);

class Haptics : public Service {
 public:
  // Pulses asked for between two takes beyond this are dropped (headless, nothing takes them).
  static constexpr size_t kMostPending = 8;

  explicit Haptics(Engine&) {}

  void SetEnabled(bool on) { enabled_ = on; }
  bool Enabled() const { return enabled_; }
  // Whether the backend can buzz at all (set by it; the settings show the switch only then).
  void SetAvailable(bool available) { available_ = available; }
  bool Available() const { return available_; }

  // Nothing while switched off.
  void Pulse(HapticPulse pulse);
  // The pulses asked for since the last take, oldest first: the backend's, once a frame.
  std::vector<HapticPulse> TakePending();
  // How many of a kind were asked for (and not switched off) in this run.
  int Count(HapticPulse pulse) const { return counts_[static_cast<size_t>(pulse)]; }

 private:
  bool enabled_ = true;
  bool available_ = false;
  std::vector<HapticPulse> pending_;
  std::array<int, static_cast<size_t>(HapticPulse::Count)> counts_{};
};

}  // namespace hf
