#pragma once
// Desktop stand-in of the engine's player activity: its class offers the static
// "currentActivity", and startActivity with a send intent delivers the share
// text to the desktop.
#include <memory>
#include <string>
#include <vector>

#include "platform/bridge/desktop_java_state.h"

namespace hf {

class StandInActivity : public JavaObject {
 public:
  explicit StandInActivity(std::shared_ptr<DesktopJavaState> state) : state_(std::move(state)) {}
  std::string ClassName() const override;
  JavaValue Call(const std::string& method, const std::vector<JavaValue>& args) override;

 private:
  void StartActivity(const std::vector<JavaValue>& args);
  std::shared_ptr<DesktopJavaState> state_;
};

class StandInPlayerActivityClass : public JavaClass {
 public:
  explicit StandInPlayerActivityClass(std::shared_ptr<DesktopJavaState> state);
  std::string Name() const override;
  JavaValue GetStatic(const std::string& field) override;
  JavaRef New(const std::vector<JavaValue>& args) override;

 private:
  std::shared_ptr<DesktopJavaState> state_;
  JavaRef current_;
};

}  // namespace hf
