#include "lifecycle_probe.h"

namespace hf::test {

HF_DEFINE_COMPONENT(LifecycleProbe)

void LifecycleProbe::Reflect(TypeBuilder<LifecycleProbe>& t) {
  t.Field("tag", &LifecycleProbe::tag);
  t.Field("counter", &LifecycleProbe::counter);
  t.Method("Bump", &LifecycleProbe::Bump);
  t.Method("Repeat", &LifecycleProbe::Repeat);
  t.Routine("Waiter", &LifecycleProbe::Waiter);
}

Routine LifecycleProbe::Waiter() {
  Journal().push_back(tag + ".routine-first-step");
  co_await WaitSeconds(1);
  Journal().push_back(tag + ".routine-resumed");
}

}  // namespace hf::test
