#pragma once
// The browser build's ways out: checked addresses open in a new tab with no
// link back to the game (noopener, noreferrer); a share goes to the Web Share
// API and, where the browser has none or the player cancels, onto the clipboard.
#include <string>

#include "platform/bridge/share_request.h"
#include "platform/core/log.h"
#include "platform/links/opener_backend.h"

namespace hf {

class Engine;

class WindowOpenBackend : public OpenerBackend {
 public:
  bool Open(const std::string& address) override;
};

class WebShareSink : public ShareSink {
 public:
  explicit WebShareSink(Log& log) : log_(log) {}
  void Deliver(const ShareRequest& request) override;

 private:
  Log& log_;
};

void InstallWebOutlets(Engine& engine);

}  // namespace hf
