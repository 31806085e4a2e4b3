#pragma once
// The device's disk as the store sees it: failures a tester asks it to report. Kept on the
// device, so that they hold across restarts and crashes.
#include <memory>

#include "platform/core/device.h"
#include "platform/store/file_faults.h"

namespace hf {

struct StoreDisk : DeviceState {
  std::shared_ptr<store::FileFaults> faults = std::make_shared<store::FileFaults>();
};

}  // namespace hf
