/*
 * Keeps a click count in a field and mirrors it to the preference store. Awake reads the stored
 * count, and Increment and ResetCount each write it back and then refresh the label. Writing to
 * the store and saving it are separate steps, so a changed count waits for Save.
 */
#include "app/driver/driver_probe.h"

#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"

namespace hf {

namespace {
constexpr const char* kCountKey = "ProbeCount";
}

HF_DEFINE_COMPONENT(DriverProbe)

void DriverProbe::Reflect(TypeBuilder<DriverProbe>& t) {
  HF_FIELD(t, Count);
  HF_FIELD(t, Label);
  HF_FIELD(t, CodeButton);
  HF_METHOD(t, Increment);
  HF_METHOD(t, IncrementLater);
  HF_METHOD(t, SetLabel);
  HF_METHOD(t, Save);
  HF_METHOD(t, LoadScene);
}

void DriverProbe::Awake() {
  Count = engine().store().GetInt(kCountKey, 0);
  if (auto* button = CodeButton.get()) {
    // The listener holds a weak pointer so that it does not keep the probe alive. A failed lock
    // means the object is gone; IsDestroyed covers one that is destroyed but still referenced.
    std::weak_ptr<Component> self = weak_from_this();
    button->AddListener("DriverProbe", "ResetCount", [self] {
      if (auto probe = std::static_pointer_cast<DriverProbe>(self.lock()); probe && !probe->IsDestroyed())
        probe->ResetCount();
    });
  }
}

void DriverProbe::Increment() {
  ++Count;
  engine().store().SetInt(kCountKey, Count);
  ShowCount();
}

// The method is named by text, so renaming Increment means changing this string too.
void DriverProbe::IncrementLater() { Invoke("Increment", 1); }

void DriverProbe::SetLabel(std::string text) {
  if (auto* label = Label.get()) label->text = std::move(text);
}

void DriverProbe::Save() { engine().store().Save(); }

void DriverProbe::LoadScene(std::string name) { engine().scenes().LoadScene(name); }

void DriverProbe::ResetCount() {
  Count = 0;
  engine().store().SetInt(kCountKey, Count);
  ShowCount();
}

void DriverProbe::ShowCount() { SetLabel("Count " + std::to_string(Count)); }

}  // namespace hf
