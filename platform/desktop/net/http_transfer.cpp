/*
 * Carries one request through all its hops on a single easy handle. The constructor sets the
 * options that hold for every hop, Start sets the per-hop ones and joins the multi handle, and
 * Append collects the body while libcurl runs. OnDone then settles the request or lets
 * FollowRedirect check the next address and call Start again. Time and redirect count run across
 * hops, while body and error text start afresh.
 */
#include "platform/desktop/net/http_transfer.h"

#include <algorithm>

#include "platform/desktop/net/url_policy.h"

namespace hf {

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* transfer) {
  return static_cast<HttpTransfer*>(transfer)->Append(data, size * count);
}

// libcurl reads 0 as "no limit", so never hand it less than a millisecond.
long ToMilliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// Other 3xx codes, such as 304, end the request as ordinary responses.
bool IsRedirectStatus(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, CurlUrlPtr url, HttpBodyKind kind,
                           const HttpSettings& settings, const std::string& caPem)
    : request_(std::move(request)),
      url_(std::move(url)),
      easy_(Curl().easy_init()),
      settings_(settings),
      maxBodyBytes_(MaxBodyBytes(settings, kind)) {
  if (easy_) SetFixedOptions(caPem);
}

void HttpTransfer::SetFixedOptions(const std::string& caPem) {
  CURL* easy = easy_.get();
  Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Redirects are followed by hand so every hop passes the address check first.
  Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // An environment proxy would carry loopback-only plain http off this machine.
  Curl().easy_setopt(easy, CURLOPT_PROXY, "");
  Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  Curl().easy_setopt(easy, CURLOPT_USERAGENT, "Huefire");
  Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(settings_.connectTimeoutSeconds));
  Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caPem.empty()) {
    // CURL_BLOB_COPY makes libcurl take its own copy, so the blob may be a local. With an empty
    // caPem libcurl keeps its default certificates.
    curl_blob blob{const_cast<char*>(caPem.data()), caPem.size(), CURL_BLOB_COPY};
    Curl().easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  }
  // Refuses a body early when the server announces its length; Append enforces the same limit on
  // bytes that arrive unannounced.
  Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
  Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
  Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
}

// Counted from construction, not from the current hop: with a 30 second total and 12 seconds spent
// on a first hop, the redirect gets 18000 ms. Negative once the time is used up.
long HttpTransfer::RemainingMilliseconds() const {
  auto elapsed = std::chrono::steady_clock::now() - started_;
  auto total = std::chrono::duration<double>(settings_.totalTimeoutSeconds);
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(total - elapsed).count());
}

bool HttpTransfer::Start(CURLM* multi) {
  // Zero would switch the timeout off, so a spent budget becomes 1 ms and the hop times out almost
  // at once.
  long remaining = std::max(1L, RemainingMilliseconds());
  if (!easy_) {
    request_->Fail("cannot create a transfer");
    return false;
  }
  errorBuffer_[0] = '\0';
  Curl().easy_setopt(easy_.get(), CURLOPT_CURLU, url_.get());
  Curl().easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, remaining);
  if (Curl().multi_add_handle(multi, easy_.get()) != CURLM_OK) {
    request_->Fail("cannot start a transfer");
    return false;
  }
  return true;
}

size_t HttpTransfer::Append(const char* data, size_t bytes) {
  // body_ never exceeds the limit, so the subtraction cannot wrap, as adding the sizes might. With
  // a limit of 10 and 7 bytes held, a chunk of 3 fits and one of 4 is refused.
  if (bytes > maxBodyBytes_ - body_.size()) {
    bodyTooLarge_ = true;
    return 0;
  }
  body_.append(data, bytes);
  return bytes;
}

bool HttpTransfer::OnDone(CURLM* multi, CURLcode result) {
  // The handle must leave the multi handle before Start can add it again for a redirect.
  Curl().multi_remove_handle(multi, easy_.get());
  long status = 0;
  Curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  if (result != CURLE_OK) {
    request_->Fail(DescribeError(result), status);
    return false;
  }
  if (IsRedirectStatus(status)) return FollowRedirect(multi, status);
  request_->Finish(status, std::move(body_));
  return false;
}

bool HttpTransfer::FollowRedirect(CURLM* multi, long status) {
  char* location = nullptr;
  Curl().easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location);
  // A redirect status without a Location header has nowhere to go, so it is delivered as the final
  // response.
  if (!location) {
    request_->Finish(status, std::move(body_));
    return false;
  }
  // With maxRedirects at 5 the sixth redirect fails; with 0 the first does.
  if (++redirects_ > settings_.maxRedirects) {
    request_->Fail("too many redirects", status);
    return false;
  }
  CheckedUrl next = CheckUrl(location);
  if (!next.url) {
    request_->Fail("redirect " + next.error, status);
    return false;
  }
  // libcurl keeps the pointer rather than a copy, so the easy handle is switched to the new URL
  // before the assignment below frees the old one.
  Curl().easy_setopt(easy_.get(), CURLOPT_CURLU, next.url.get());
  url_ = std::move(next.url);
  body_.clear();
  bodyTooLarge_ = false;
  return Start(multi);
}

void HttpTransfer::Cancel(CURLM* multi) {
  Curl().multi_remove_handle(multi, easy_.get());
  request_->Fail("cancelled");
}

std::string HttpTransfer::DescribeError(CURLcode result) const {
  // Tested first because a refused chunk reaches libcurl as a mere write error, which would hide
  // the real cause.
  if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED)
    return "body exceeds " + std::to_string(maxBodyBytes_) + " bytes";
  if (errorBuffer_[0] != '\0') return errorBuffer_;
  return Curl().easy_strerror(result);
}

}  // namespace hf
