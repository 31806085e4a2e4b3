// HttpClient in the browser: emscripten_fetch (XMLHttpRequest) moves the bytes,
// the same rules hold: https anywhere, plain http only to this machine, size
// caps per body kind, a deadline for the whole request.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/net/http_client.h"

namespace hf {

namespace {

// Empty when the address may be fetched, else why not. The browser"s own URL
// parser decides the host, the same parse its fetch uses.
EM_JS(char*, hf_refused_url, (const char* address), {
  var why = "";
  try {
    // Throws on text that is not an absolute address, which the catch below turns into a refusal.
    var url = new URL(UTF8ToString(address));
    var host = url.hostname;
    var parts = host.split(".");
    var loopback = host === "localhost" || host === "[::1]" || (parts.length === 4 && parts[0] === "127");
    if (url.protocol === "http:") {
      if (!loopback) why = "plain http is allowed only to this machine: " + host;
    } else if (url.protocol !== "https:") {
      why = "scheme not allowed: " + url.protocol.replace(":", "");
    }
    if (!why && typeof XMLHttpRequest === "undefined") why = "no HTTP client here (XMLHttpRequest is missing)";
  } catch (e) {
    why = "not an address";
  }
  var size = lengthBytesUTF8(why) + 1;
  var out = _malloc(size);
  stringToUTF8(why, out, size);
  return out;
});

std::string RefusedUrl(const std::string& address) {
  char* why = hf_refused_url(address.c_str());
  std::string text = why ? why : "not an address";
  std::free(why);
  return text;
}

// Shared by the fetch callbacks and the client; the callbacks only mark it.
struct Transfer {
  // Shared with the caller, who can still read the outcome after the transfer is erased.
  std::shared_ptr<HttpRequest> request;
  size_t maxBytes = 0;
  emscripten_fetch_t* fetch = nullptr;
  bool finished = false;
  bool tooLarge = false;
};

// Only sets a flag. Closing the fetch and answering the request wait for Poll, outside the fetch's
// own callback.
void MarkFinished(emscripten_fetch_t* fetch) { static_cast<Transfer*>(fetch->userData)->finished = true; }

void WatchSize(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  // The announced size stops a large body early. When no length is announced totalBytes is 0, and
  // the bytes received so far decide: with a cap of 1000, offset 0 and 1200 bytes end it.
  if (fetch->totalBytes > transfer->maxBytes || fetch->dataOffset + fetch->numBytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    transfer->finished = true;
  }
}

}  // namespace

struct HttpClient::Impl {
  HttpSettings settings;
  std::vector<std::unique_ptr<Transfer>> transfers;

  static void Complete(Transfer& transfer, const HttpSettings& settings) {
    emscripten_fetch_t* fetch = transfer.fetch;
    HttpRequest& request = *transfer.request;
    // Size is checked again because a body can finish without a progress event that showed it over
    // the cap.
    if (transfer.tooLarge || fetch->numBytes > transfer.maxBytes) {
      request.Fail("body exceeds " + std::to_string(transfer.maxBytes) + " bytes", fetch->status);
    } else if (fetch->status == 0) {
      request.Fail(fetch->statusText[0] ? fetch->statusText
                                        : "no answer within " + std::to_string(settings.totalTimeoutSeconds) + " s");
    } else {
      // Any HTTP status lands here, a 404 too; only a status of 0 means no answer. The body is
      // copied because the close below frees the fetch and its data.
      request.Finish(fetch->status, std::string(fetch->data, static_cast<size_t>(fetch->numBytes)));
    }
    emscripten_fetch_close(fetch);
    transfer.fetch = nullptr;
  }
};

HttpClient::HttpClient(HttpSettings settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = std::move(settings);
}
HttpClient::~HttpClient() {
  // A client that was moved from has no Impl and nothing to cancel.
  if (impl_) CancelAll();
}
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpBodyKind kind) {
  auto request = std::make_shared<HttpRequest>(url);
  // A refusal comes back as a request that has already failed, so the caller handles it like any
  // other failure.
  if (std::string why = RefusedUrl(url); !why.empty()) {
    request->Fail(why);
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = MaxBodyBytes(impl_->settings, kind);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(impl_->settings.totalTimeoutSeconds * 1000);
  // The callbacks keep this raw pointer. Moving the unique_ptr into the vector, or the vector
  // growing, does not change the Transfer's address.
  attr.userData = transfer.get();
  attr.onsuccess = MarkFinished;
  attr.onerror = MarkFinished;
  attr.onprogress = WatchSize;
  transfer->fetch = emscripten_fetch(&attr, url.c_str());
  if (!transfer->fetch) {
    request->Fail("the browser refused the request");
    return request;
  }
  impl_->transfers.push_back(std::move(transfer));
  return request;
}

void HttpClient::Poll() {
  auto& transfers = impl_->transfers;
  for (size_t i = 0; i < transfers.size();) {
    if (!transfers[i]->finished) {
      ++i;
      continue;
    }
    Impl::Complete(*transfers[i], impl_->settings);
    // The next transfer slides into slot i, so i does not advance here.
    transfers.erase(transfers.begin() + static_cast<long>(i));
  }
}

// Includes transfers that have finished but were not yet handled by Poll.
size_t HttpClient::PendingCount() const { return impl_->transfers.size(); }

void HttpClient::CancelAll() {
  for (auto& transfer : impl_->transfers) {
    if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
    transfer->request->Fail("cancelled");
  }
  // Cleared last: closing an unfinished fetch can still call MarkFinished, which writes to the
  // Transfer.
  impl_->transfers.clear();
}

}  // namespace hf
