#include <cstdio>

#include "platform/bridge/share_request.h"
#include "platform/core/log.h"

namespace hf {
namespace {

// Texts come from scene data: keep each on one log line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7f) {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

void LogShareSink::Deliver(const ShareRequest& r) {
  log_.Write("Share: \"" + OneLine(r.text) + "\" (subject \"" + OneLine(r.subject) + "\", title \"" + OneLine(r.title) +
             "\", " + OneLine(r.type) + ")");
}

}  // namespace hf
