#pragma once
// Which addresses may be handed to the system's opener: https, http and market
// only, as one plain token. Everything else (file:, javascript:, intent:, an
// option-like "-..." string, spaces, control or non-ASCII bytes) is refused.
#include <string>

namespace hf {

inline constexpr size_t kMaxOpenAddressBytes = 4096;

// Empty when `address` may be opened, else why not.
std::string AddressRefusal(const std::string& address);

// The address made safe for a log line: control and non-ASCII bytes as \xNN, long ones cut.
std::string AddressForLog(const std::string& address);

}  // namespace hf
