#pragma once

namespace hf {

// Every folder's list of components and records, so that scene files and the driver find them by name.
// BootEngine calls it; a test that builds an engine by hand calls it too. Calling it again is harmless.
void RegisterAllTypes();

}  // namespace hf
