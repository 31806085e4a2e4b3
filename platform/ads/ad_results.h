#pragma once
// What the network reports back: errors, paid values, rewards, start-up status.
#include <cstdint>
#include <string>

namespace hf {

struct AdError {
  int code = 0;
  std::string message;
};

// Why a load brought no ad.
struct LoadAdError : AdError {
  static constexpr int kInternalError = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNetworkError = 2;
  static constexpr int kNoFill = 3;
};

struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct InitializationStatus {
  bool ready = true;
};

}  // namespace hf
