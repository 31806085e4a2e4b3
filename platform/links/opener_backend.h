#pragma once
// What finally opens a checked address: the desktop's opener in the window
// build, a record of the address headless. Backends only ever receive
// addresses that UrlOpener has accepted.
#include <string>
#include <vector>

namespace hf {

class OpenerBackend {
 public:
  virtual ~OpenerBackend() = default;
  // False when the system could not be asked (the address itself was fine).
  virtual bool Open(const std::string& address) = 0;
};

// Headless: nothing leaves the process; the addresses are kept in order.
class RecordingOpenerBackend : public OpenerBackend {
 public:
  bool Open(const std::string& address) override {
    opened_.push_back(address);
    return true;
  }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace hf
