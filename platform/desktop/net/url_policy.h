#pragma once
// Which addresses the client may fetch: https anywhere, plain http only on this machine.
#include <string>
#include <string_view>

#include "platform/desktop/net/curl_handles.h"

namespace hf {

// Parsed by libcurl's own parser and handed to the transfer as is, so the host
// checked here is the host libcurl connects to.
struct CheckedUrl {
  CurlUrlPtr url;     // set when the address is allowed
  std::string error;  // why it was refused otherwise
};

CheckedUrl CheckUrl(const std::string& address);

// 127.0.0.0/8, localhost or ::1, as libcurl writes hosts (IPv6 in brackets).
bool IsLoopbackHost(std::string_view host);

}  // namespace hf
