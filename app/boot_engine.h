#pragma once
// The one way an engine comes up, for the game and for its tests alike: the
// same services made first, the shared assets, the kit's hooks. Callers differ
// only in the options (data and asset folders, frame step, saves, log echo).
#include <memory>

#include "platform/core/device.h"
#include "platform/engine/engine.h"

namespace hf {

struct BootOptions : EngineOptions {
  bool echoLog = false;
};

std::unique_ptr<Engine> BootEngine(const BootOptions& options, Device& device);

}  // namespace hf
