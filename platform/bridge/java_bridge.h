#pragma once
// The engine's Java bridge. On Android a JNI runtime backs it; on desktop our
// own stand-ins of the few Java classes the game uses record what is done
// with them (desktop_java_runtime.h).
#include <memory>
#include <string>

#include "platform/bridge/java_object.h"
#include "platform/engine/engine.h"

namespace hf {

class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;
  // Null when there is no class of that name.
  virtual std::shared_ptr<JavaClass> FindClass(const std::string& name) = 0;
};

class JavaBridge : public Service {
 public:
  explicit JavaBridge(Engine& engine);
  std::shared_ptr<JavaClass> FindClass(const std::string& name);
  void SetRuntime(std::unique_ptr<JavaRuntime> runtime);
  JavaRuntime& runtime() { return *runtime_; }

 private:
  Engine& engine_;
  std::unique_ptr<JavaRuntime> runtime_;
};

}  // namespace hf
