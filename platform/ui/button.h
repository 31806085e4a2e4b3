#pragma once
// A clickable UI element. Its click handlers are bindings made in scene data
// (a component's operation by name, with an optional argument) or handlers
// added by code under an operation's name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/reflection.h"

namespace hf {

struct ClickBinding {
  std::weak_ptr<Component> target;
  std::string className;
  std::string handler;
  std::optional<std::string> arg;
  std::function<void()> code;  // set for handlers added by code
};

class Button : public Component {
  HF_COMPONENT(Button)
 public:
  bool interactable = true;

  void AddBinding(ClickBinding binding) { bindings_.push_back(std::move(binding)); }
  void AddListener(const std::string& className, const std::string& handler, std::function<void()> fn);
  void RemoveListener(const std::string& className, const std::string& handler);
  const std::vector<ClickBinding>& Bindings() const { return bindings_; }
  // Runs every handler in order, as a click does; nothing when not interactable or inactive.
  void Click();

 private:
  std::vector<ClickBinding> bindings_;
};

}  // namespace hf
