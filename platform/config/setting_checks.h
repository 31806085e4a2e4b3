#pragma once

#include <span>
#include <string>
#include <string_view>

// Checks for single settings values. Each returns the problem in words, or ""
// when the value is acceptable.
namespace hf {

// "https://host" or "https://host:port": the list path is appended to it as is.
std::string CheckHttpsOrigin(const std::string& value);

// Empty (not configured), or an https, http or market address without spaces or control characters.
std::string CheckLinkAddress(const std::string& value);

// An application identifier such as "com.huefire.paintball". It ends up unescaped
// inside a store address, so only letters, digits, '_' and '.' are allowed.
std::string CheckPackageName(const std::string& value);

std::string CheckFraction(const double& value);     // 0..1
std::string CheckNonNegative(const double& value);  // 0 or more
std::string CheckPositive(const double& value);     // more than 0

std::string CheckOneOf(const std::string& value, std::span<const std::string_view> names);

}  // namespace hf
