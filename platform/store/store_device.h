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

// A copy of the store's files that the backend keeps beyond the data folder (the phone
// build's IndexedDB): whether its latest write failed or is overdue, and whether it was
// emptied under the game (site data cleared) and not yet written back. Saves that reach
// only the folder are not safe, so the player is told as for a failing disk; when the copy
// was emptied, at once.
struct StoreMirror : DeviceState {
  bool failing = false;
  bool emptied = false;
};

}  // namespace hf
