#pragma once
// One request in flight on libcurl: its easy handle, body buffer and redirect hops.
#include <chrono>
#include <memory>
#include <string>

#include "platform/desktop/net/curl_handles.h"
#include "platform/net/http_request.h"
#include "platform/net/http_settings.h"

namespace hf {

class HttpTransfer {
 public:
  // settings and caPem belong to the client, which outlives its transfers.
  HttpTransfer(std::shared_ptr<HttpRequest> request, CurlUrlPtr url, HttpBodyKind kind, const HttpSettings& settings,
               const std::string& caPem);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* Easy() const { return easy_.get(); }
  // Adds the transfer to multi; on false the request has already failed.
  bool Start(CURLM* multi);
  // libcurl finished a hop; true when a redirect was started and the transfer goes on.
  bool OnDone(CURLM* multi, CURLcode result);
  void Cancel(CURLM* multi);
  // Body bytes from libcurl; returns fewer than given to abort an oversized body.
  size_t Append(const char* data, size_t bytes);

 private:
  void SetFixedOptions(const std::string& caPem);
  bool FollowRedirect(CURLM* multi, long status);
  std::string DescribeError(CURLcode result) const;
  long RemainingMilliseconds() const;

  std::shared_ptr<HttpRequest> request_;
  CurlUrlPtr url_;
  CurlEasyPtr easy_;
  const HttpSettings& settings_;
  size_t maxBodyBytes_;
  std::string body_;
  bool bodyTooLarge_ = false;
  int redirects_ = 0;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace hf
