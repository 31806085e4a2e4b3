/*
 * Ties each kind of libcurl handle to its cleanup call, looked up through Curl() on deletion;
 * unique_ptr skips the deleter for null, so a failed init needs no cleanup.
 */
#pragma once
// Owning handles for libcurl objects.
#include <memory>

#include "platform/desktop/net/curl_api.h"

namespace hf {

struct CurlEasyDeleter {
  void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct CurlUrlDeleter {
  void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};
struct CurlMultiDeleter {
  void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
};

using CurlEasyPtr = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlUrlPtr = std::unique_ptr<CURLU, CurlUrlDeleter>;
using CurlMultiPtr = std::unique_ptr<CURLM, CurlMultiDeleter>;

}  // namespace hf
