#pragma once

namespace hf {

// Puts every component and record of level/ in the type registry, so that scene files and the driver
// find them by name. Calling it again is harmless.
void RegisterLevelTypes();

}  // namespace hf
