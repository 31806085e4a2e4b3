#pragma once
// The Java bridge on desktop, where there is no Java: stand-ins of
// android.content.Intent and of the player activity that record every call in
// order and deliver share requests to a sink (a log line unless the app
// chooses another, such as the window build's clipboard).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/desktop_java_state.h"
#include "platform/bridge/java_bridge.h"

namespace hf {

class Log;

class DesktopJavaRuntime : public JavaRuntime {
 public:
  explicit DesktopJavaRuntime(Log& log);
  std::shared_ptr<JavaClass> FindClass(const std::string& name) override;

  // Every static read, construction and call, in order.
  const std::vector<std::string>& Calls() const { return state_->calls; }
  const std::optional<ShareRequest>& LastShare() const { return state_->lastShare; }
  void SetShareSink(std::unique_ptr<ShareSink> sink) { state_->sink = std::move(sink); }

 private:
  std::shared_ptr<DesktopJavaState> state_;
  std::map<std::string, std::shared_ptr<JavaClass>> classes_;
};

}  // namespace hf
