/*
 * Checks single settings values by their spelling alone, without contacting a host or a store. The
 * public checks break a value into parts and test these with the small helpers above them, which
 * work on views into the caller's string. Character classes are spelled out as ASCII ranges, so
 * the result doesn't depend on the locale.
 */
#include "platform/config/setting_checks.h"

#include <algorithm>
#include <vector>

namespace hf {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHostName(std::string_view host) {
  // Refuses empty labels, as in ".a.com", "a.com." or "a..com"; the character test below cannot
  // see these because it allows dots.
  if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos) {
    return false;
  }
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '-'; });
}

bool IsPort(std::string_view port) {
  // At most five digits keeps the number at 99999 or less, so stoi below can neither throw nor
  // overflow.
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsAsciiDigit)) {
    return false;
  }
  const int number = std::stoi(std::string(port));
  return number >= 1 && number <= 65535;
}

bool IsPackageSegment(std::string_view segment) {
  return !segment.empty() && IsAsciiLetter(segment.front()) && std::all_of(segment.begin(), segment.end(), [](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
  });
}

// The parts point into text, which must outlive them. There is one more part than separators, so
// "" gives one empty part and "a..b" gives "a", "" and "b".
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string CheckHttpsOrigin(const std::string& value) {
  if (value.empty()) return "";  // none configured
  constexpr std::string_view kScheme = "https://";
  const std::string_view text(value);
  const std::string_view authority = StartsWith(text, kScheme) ? text.substr(kScheme.size()) : std::string_view();
  const std::size_t colon = authority.find(':');
  const bool ok = colon == std::string_view::npos
                      ? IsHostName(authority)
                      : IsHostName(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
  return ok ? "" : "expected an https origin such as \"https://cp.example.com\" (no path, query or trailing slash)";
}

std::string CheckLinkAddress(const std::string& value) {
  if (value.empty()) {
    return "";
  }
  const bool knownScheme =
      StartsWith(value, "https://") || StartsWith(value, "http://") || StartsWith(value, "market://");
  const bool clean = std::none_of(value.begin(), value.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and be taken for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  const bool hasRest = value.size() > value.find("://") + 3;
  return knownScheme && clean && hasRest ? ""
                                         : "expected an https://, http:// or market:// address without spaces, or \"\"";
}

std::string CheckPackageName(const std::string& value) {
  const std::vector<std::string_view> segments = SplitAt(value, '.');
  // An empty value splits into one segment and is refused, so unlike a link a package name cannot
  // be blanked.
  const bool ok = segments.size() >= 2 && std::all_of(segments.begin(), segments.end(), IsPackageSegment);
  return ok ? "" : "expected an application identifier such as \"com.example.game\"";
}

std::string CheckFraction(const double& value) {
  return value >= 0 && value <= 1 ? "" : "expected a number from 0 to 1";
}

std::string CheckNonNegative(const double& value) { return value >= 0 ? "" : "expected a number of 0 or more"; }

std::string CheckPositive(const double& value) { return value > 0 ? "" : "expected a number greater than 0"; }

std::string CheckOneOf(const std::string& value, std::span<const std::string_view> names) {
  if (std::find(names.begin(), names.end(), value) != names.end()) {
    return "";
  }
  std::string list;
  for (std::string_view name : names) {
    list += list.empty() ? "" : ", ";
    list += name;
  }
  return "expected one of " + list;
}

}  // namespace hf
