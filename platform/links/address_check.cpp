/*
 * An address is checked byte by byte and then against the allowed schemes, and the first failed
 * check gives the refusal text. An empty result means accepted. A second function renders any
 * address as printable ASCII for the log.
 */
#include "platform/links/address_check.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace hf {
namespace {

constexpr std::array<std::string_view, 3> kAllowedSchemes = {"https://", "http://", "market://"};

// Only text is folded to lower case, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsPlainByte(unsigned char c) { return c > 0x20 && c < 0x7f; }

}  // namespace

std::string AddressRefusal(const std::string& address) {
  if (address.empty()) return "empty address";
  if (address.size() > kMaxOpenAddressBytes) return "address too long";
  if (address.front() == '-') return "address starts with '-'";
  for (unsigned char c : address) {
    if (c == 0x20) return "space in address";
    if (c >= 0x80) return "non-ASCII byte in address (percent-encode it)";
    if (!IsPlainByte(c)) return "control character in address";
  }
  for (auto scheme : kAllowedSchemes)
    if (StartsWithNoCase(address, scheme)) {
      if (address.size() == scheme.size()) return "nothing after the scheme";
      return "";
    }
  return "scheme not allowed (https, http and market only)";
}

// The cut counts input bytes, not output: 200 unprintable bytes become 800 characters, since each
// takes four, and "..." follows only if more input was left.
std::string AddressForLog(const std::string& address) {
  constexpr size_t kShown = 200;
  std::string out;
  for (size_t i = 0; i < address.size() && i < kShown; ++i) {
    unsigned char c = static_cast<unsigned char>(address[i]);
    if (IsPlainByte(c) || c == 0x20) {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  if (address.size() > kShown) out += "...";
  return out;
}

}  // namespace hf
