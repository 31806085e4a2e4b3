#pragma once
// The driver's self-test fixture: a small component that the driver's own
// scenarios and tests bind buttons to (tests/scenes/driver_assets). The game
// never uses it; it lives in the executable because scenarios run the real one.
#include <string>

#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hf {

class DriverProbe : public Component {
  HF_COMPONENT(DriverProbe)
 public:
  int Count = 0;
  Ref<Text> Label;
  // Gets a click handler added by code, "DriverProbe.ResetCount", which no scene binds.
  Ref<Button> CodeButton;

  // Count starts from the store's "ProbeCount".
  void Awake() override;
  // Count + 1, shown on Label and written to "ProbeCount" (not saved).
  void Increment();
  // Increment after one second of game time.
  void IncrementLater();
  void SetLabel(std::string text);
  void Save();
  void LoadScene(std::string name);

 private:
  void ResetCount();
  void ShowCount();
};

}  // namespace hf
