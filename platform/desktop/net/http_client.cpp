/*
 * Runs HTTP GETs on one libcurl multi handle without blocking the caller. Get checks the address
 * and starts an HttpTransfer, but data moves only while Poll is called: it drives libcurl and
 * passes finished handles to Impl::OnDone. The map keyed by easy handle owns the transfers until
 * they finish or are cancelled. Failures are reported through the returned request, even those
 * found before anything starts.
 */
#include "platform/net/http_client.h"

#include <unordered_map>

#include "platform/desktop/net/ca_bundle.h"
#include "platform/desktop/net/http_transfer.h"
#include "platform/desktop/net/url_policy.h"

namespace hf {

struct HttpClient::Impl {
  explicit Impl(HttpSettings s) : settings(std::move(s)) {
    ca = LoadCaBundle(settings.systemCaFile, settings.caFile);
    multi.reset(Curl().multi_init());
  }
  ~Impl() { CancelAll(); }

  void CancelAll() {
    // Emptied before the first Cancel, so the map no longer lists transfers whose requests are
    // being failed.
    auto cancelled = std::move(transfers);
    transfers.clear();
    for (auto& [easy, transfer] : cancelled) transfer->Cancel(multi.get());
  }

  void OnDone(CURL* easy, CURLcode result) {
    auto found = transfers.find(easy);
    if (found == transfers.end()) return;
    // True means a redirect put the same easy handle back in flight, so its key still holds; false
    // means the request has its result.
    if (!found->second->OnDone(multi.get(), result)) transfers.erase(found);
  }

  HttpSettings settings;
  CaBundle ca;
  CurlMultiPtr multi;
  std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> transfers;
};

HttpClient::HttpClient(HttpSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}
HttpClient::~HttpClient() = default;
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpBodyKind kind) {
  auto request = std::make_shared<HttpRequest>(url);
  if (!impl_->multi) {
    request->Fail("cannot create a transfer");
    return request;
  }
  // Loaded once in the constructor, so a bundle error fails later requests too, plain http to
  // loopback included.
  if (!impl_->ca.error.empty()) {
    request->Fail(impl_->ca.error);
    return request;
  }
  CheckedUrl checked = CheckUrl(url);
  if (!checked.url) {
    request->Fail(checked.error);
    return request;
  }
  auto transfer = std::make_unique<HttpTransfer>(request, std::move(checked.url), kind, impl_->settings, impl_->ca.pem);
  if (transfer->Start(impl_->multi.get())) impl_->transfers.emplace(transfer->Easy(), std::move(transfer));
  return request;
}

void HttpClient::Poll() {
  // Also covers a null multi handle, since Get stores no transfer without one.
  if (impl_->transfers.empty()) return;
  int running = 0;
  Curl().multi_perform(impl_->multi.get(), &running);
  int queued = 0;
  while (CURLMsg* message = Curl().multi_info_read(impl_->multi.get(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is gone once its handle leaves the multi handle, so copy it first.
    CURL* easy = message->easy_handle;
    CURLcode result = message->data.result;
    impl_->OnDone(easy, result);
  }
}

size_t HttpClient::PendingCount() const { return impl_->transfers.size(); }

void HttpClient::CancelAll() { impl_->CancelAll(); }

}  // namespace hf
