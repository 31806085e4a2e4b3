/*
 * Registers the probe's members for use by name, and defines a routine that journals once before
 * and once after a one-second wait.
 */
#include "lifecycle_probe.h"

namespace hf::test {

HF_DEFINE_COMPONENT(LifecycleProbe)

void LifecycleProbe::Reflect(TypeBuilder<LifecycleProbe>& t) {
  HF_FIELD(t, tag);
  HF_FIELD(t, counter);
  HF_METHOD(t, Bump);
  HF_METHOD(t, Repeat);
  HF_ROUTINE(t, Waiter);
}

Routine LifecycleProbe::Waiter() {
  Journal().push_back(tag + ".routine-first-step");
  co_await WaitSeconds(1);
  Journal().push_back(tag + ".routine-resumed");
}

}  // namespace hf::test
