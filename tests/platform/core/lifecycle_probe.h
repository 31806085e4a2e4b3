/*
 * Turns callback order into plain data: each step is appended as "tag.step", and tests compare the
 * whole list after clearing what came before.
 */
#pragma once
// A component that writes every lifecycle step it receives into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/reflection.h"

namespace hf::test {

// The static inside an inline function is one object for the whole program, so the probe's source
// and the tests share it. It outlives each test, so old entries stay until cleared.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class LifecycleProbe : public Component {
  HF_COMPONENT(LifecycleProbe)
 public:
  std::string tag = "probe";
  int counter = 0;
  int repeats = 0;
  std::function<void()> onUpdate;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Bump() {
    ++counter;
    Note("Bump");
  }
  void Repeat() { ++repeats; }
  Routine Waiter();

 private:
  void Note(const std::string& step) { Journal().push_back(tag + "." + step); }
};

}  // namespace hf::test
