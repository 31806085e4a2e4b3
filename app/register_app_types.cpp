/*
 * Registers DriverProbe, the single type on the app folder's list.
 */
#include "app/register_app_types.h"

#include "app/driver/driver_probe.h"

namespace hf {

void RegisterAppTypes() { RegisterType<DriverProbe>(); }

}  // namespace hf
