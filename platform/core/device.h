#pragma once
// What belongs to the device rather than to one run of the game: the clock,
// the test ad network's behaviour. It outlives restarts and crashes.
#include <map>
#include <memory>
#include <typeindex>

namespace hf {

class DeviceState {
 public:
  virtual ~DeviceState() = default;
};

class Device {
 public:
  template <class T>
  T& Get() {
    auto& slot = states_[typeid(T)];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }
  // Real seconds the device has run, across restarts; advanced by the engine each frame.
  double RealSeconds() const { return realSeconds_; }
  void AdvanceRealSeconds(double s) { realSeconds_ += s; }

 private:
  std::map<std::type_index, std::unique_ptr<DeviceState>> states_;
  double realSeconds_ = 0;
};

}  // namespace hf
