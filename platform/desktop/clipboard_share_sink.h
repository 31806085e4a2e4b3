#pragma once
// On the desktop a share request puts its text on the clipboard, ready to paste.
#include "platform/bridge/share_request.h"
#include "platform/core/log.h"

namespace hf {

class ClipboardShareSink : public ShareSink {
 public:
  explicit ClipboardShareSink(Log& log) : log_(log) {}
  void Deliver(const ShareRequest& request) override;

 private:
  Log& log_;
};

// The window build's own ways out: addresses to the desktop's opener, shares to the clipboard.
class Engine;
void InstallDesktopOutlets(Engine& engine);

}  // namespace hf
