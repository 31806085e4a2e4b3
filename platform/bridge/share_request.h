#pragma once
// A share request as the desktop stand-in of the player activity receives it,
// and where the desktop delivers its text: the clipboard in the window build,
// a log line headless.
#include <string>

namespace hf {

class Log;

struct ShareRequest {
  std::string action, type, subject, title, text;
  // "action|type|subject|title|text", as the driver shows it.
  std::string Joined() const { return action + "|" + type + "|" + subject + "|" + title + "|" + text; }
};

class ShareSink {
 public:
  virtual ~ShareSink() = default;
  virtual void Deliver(const ShareRequest& request) = 0;
};

class LogShareSink : public ShareSink {
 public:
  explicit LogShareSink(Log& log) : log_(log) {}
  void Deliver(const ShareRequest& request) override;

 private:
  Log& log_;
};

}  // namespace hf
