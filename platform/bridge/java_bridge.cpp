/*
 * Forwards class lookups to a replaceable runtime, the desktop one at first, and logs misses.
 */
#include "platform/bridge/java_bridge.h"

#include "platform/bridge/desktop_java_runtime.h"

namespace hf {

JavaBridge::JavaBridge(Engine& engine)
    : engine_(engine), runtime_(std::make_unique<DesktopJavaRuntime>(engine.log())) {}

std::shared_ptr<JavaClass> JavaBridge::FindClass(const std::string& name) {
  auto found = runtime_->FindClass(name);
  if (!found) engine_.log().Write("Java class not found: " + name);
  return found;
}

void JavaBridge::SetRuntime(std::unique_ptr<JavaRuntime> runtime) {
  // Null is ignored and the current runtime stays, so lookups can dereference runtime_ unchecked.
  if (runtime) runtime_ = std::move(runtime);
}

}  // namespace hf
