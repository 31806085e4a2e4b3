#include "platform/bridge/desktop_java_runtime.h"

#include "platform/bridge/java_names.h"
#include "platform/bridge/stand_in_intent.h"
#include "platform/bridge/stand_in_player_activity.h"

namespace hf {

DesktopJavaRuntime::DesktopJavaRuntime(Log& log) : state_(std::make_shared<DesktopJavaState>()) {
  state_->sink = std::make_unique<LogShareSink>(log);
  classes_[java::kIntentClass] = std::make_shared<StandInIntentClass>(state_);
  classes_[java::kPlayerActivityClass] = std::make_shared<StandInPlayerActivityClass>(state_);
}

std::shared_ptr<JavaClass> DesktopJavaRuntime::FindClass(const std::string& name) {
  // Uses find because operator[] would add an empty entry for an unknown name.
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

}  // namespace hf
