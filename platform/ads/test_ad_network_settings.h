#pragma once
// How the test ad network answers, as a tester sets it up: it belongs to the
// device, so it outlives restarts and crashes of the game.
#include <map>
#include <optional>

#include "platform/ads/ad_format.h"
#include "platform/core/device.h"

namespace hf {

enum class LoadAnswer { Fill, NoFill, Error };

class TestAdNetworkSettings : public DeviceState {
 public:
  // Answer of every later load of a format; formats not listed follow the fill rate.
  std::map<AdFormat, LoadAnswer> forcedAnswers;
  // Replaces the configured latency when set.
  std::optional<double> latencySeconds;
};

}  // namespace hf
