#pragma once

namespace hf {

// Puts every component and record of state/ in the type registry, so that scene files and the driver
// find them by name. Calling it again is harmless.
void RegisterStateTypes();

}  // namespace hf
