#pragma once
// Opens addresses with the system (browser, store app). Only https, http and
// market addresses are handed on; anything else is refused with a log line.
// The backend is chosen by the app; headless (the default) records the address.
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/links/opener_backend.h"

namespace hf {

class UrlOpener : public Service {
 public:
  explicit UrlOpener(Engine& engine);

  // True when the address was accepted and handed to the backend.
  bool Open(const std::string& address);
  // The last address handed on; empty when none was.
  const std::string& LastOpened() const { return lastOpened_; }

  void SetBackend(std::unique_ptr<OpenerBackend> backend);
  OpenerBackend& backend() { return *backend_; }

 private:
  Engine& engine_;
  std::unique_ptr<OpenerBackend> backend_;
  std::string lastOpened_;
};

}  // namespace hf
