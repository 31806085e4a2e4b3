/*
 * An address goes to the backend only after AddressRefusal returns nothing; a refused one is
 * logged in escaped form, since it may hold control bytes.
 */
#include "platform/links/url_opener.h"

#include "platform/links/address_check.h"

namespace hf {

UrlOpener::UrlOpener(Engine& engine) : engine_(engine), backend_(std::make_unique<RecordingOpenerBackend>()) {}

bool UrlOpener::Open(const std::string& address) {
  auto refusal = AddressRefusal(address);
  if (!refusal.empty()) {
    engine_.log().Write("Address not opened (" + refusal + "): \"" + AddressForLog(address) + "\"");
    return false;
  }
  engine_.log().Write("Opening address: " + address);
  // Set before the backend answers, so it changes even when Open then returns false.
  lastOpened_ = address;
  if (backend_->Open(address)) return true;
  engine_.log().Write("The system could not be asked to open the address");
  return false;
}

// Null brings back the recording backend, so backend_ is never empty.
void UrlOpener::SetBackend(std::unique_ptr<OpenerBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingOpenerBackend>();
}

}  // namespace hf
