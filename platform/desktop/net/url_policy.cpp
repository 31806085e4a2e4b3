/*
 * Decides whether an address may be fetched, returning either the parsed URL or a reason for
 * refusal. CheckUrl parses, then RefusalReason looks at the scheme and, for plain http, at the
 * host.
 */
#include "platform/desktop/net/url_policy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

namespace hf {

namespace {

// Yields an empty string when the part is absent; as a scheme or host that matches nothing
// allowed, so the address is refused.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (Curl().url_get(url, part, &text, 0) != CURLUE_OK) return {};
  std::string copy = text;
  Curl().free(text);
  return copy;
}

bool IsLoopbackIpv4(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

bool IsLoopbackIpv6(std::string_view host) {
  if (host.size() < 2 || host.front() != '[' || host.back() != ']') return false;
  // inet_pton needs a terminated string without brackets: "[::1]" is cut to "::1".
  std::string inner(host.substr(1, host.size() - 2));
  in6_addr address{};
  return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
}

std::string RefusalReason(CURLU* url) {
  std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  if (scheme == "https") return {};
  if (scheme != "http") return "refused address: scheme '" + scheme + "' is not allowed";
  if (IsLoopbackHost(UrlPart(url, CURLUPART_HOST))) return {};
  return "refused address: plain http is allowed only for loopback hosts";
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  std::string name(host);
  return strcasecmp(name.c_str(), "localhost") == 0 || IsLoopbackIpv4(name) || IsLoopbackIpv6(host);
}

CheckedUrl CheckUrl(const std::string& address) {
  CheckedUrl checked;
  CurlUrlPtr url(Curl().url());
  if (!url) return {nullptr, "out of memory"};
  CURLUcode code = Curl().url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
  if (code != CURLUE_OK) return {nullptr, std::string("malformed address: ") + Curl().url_strerror(code)};
  checked.error = RefusalReason(url.get());
  // Exactly one of url and error is set on return.
  if (checked.error.empty()) checked.url = std::move(url);
  return checked;
}

}  // namespace hf
