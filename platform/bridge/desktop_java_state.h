#pragma once
// What the desktop stand-ins of Java share: the record of every call made
// through the bridge, in order, and where share requests go.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/java_object.h"
#include "platform/bridge/share_request.h"

namespace hf {

struct DesktopJavaState {
  std::vector<std::string> calls;
  std::optional<ShareRequest> lastShare;
  std::unique_ptr<ShareSink> sink;

  // "android.content.Intent.setType(\"text/plain\")", "new android.content.Intent()".
  void Record(const std::string& call, const std::vector<JavaValue>& args);
  void RecordStatic(const std::string& className, const std::string& field) {
    calls.push_back("static " + className + "." + field);
  }
};

}  // namespace hf
