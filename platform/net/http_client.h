#pragma once
// Asynchronous GET downloads on the main thread: start with Get, drive with Poll once a frame.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/http_request.h"
#include "platform/net/http_settings.h"

namespace hf {

class HttpClient {
 public:
  explicit HttpClient(HttpSettings settings = {});
  ~HttpClient();
  // A moved-from client may only be destroyed or assigned to.
  HttpClient(HttpClient&&) noexcept;
  HttpClient& operator=(HttpClient&&) noexcept;

  // https to any host, plain http to loopback hosts only. A refused address
  // comes back already done and failed, without any network traffic.
  std::shared_ptr<HttpRequest> Get(const std::string& url, HttpBodyKind kind);
  // Moves every transfer on as far as it can without waiting and completes finished requests.
  void Poll();
  size_t PendingCount() const;
  // Every pending request completes as failed.
  void CancelAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hf
