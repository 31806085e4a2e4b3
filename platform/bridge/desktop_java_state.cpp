/*
 * Turns each bridge call into one text line, its arguments comma-separated, and appends it in
 * order.
 */
#include "platform/bridge/desktop_java_state.h"

namespace hf {

void DesktopJavaState::Record(const std::string& call, const std::vector<JavaValue>& args) {
  std::string line = call + "(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + DescribeJavaValue(args[i]);
  calls.push_back(line + ")");
}

}  // namespace hf
