#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace hf {

// Result of reading a JSON document from a settings file.
struct StrictJsonResult {
  std::optional<nlohmann::json> value;
  std::string error;  // "line L, column C: ..." or "<dotted.path>: duplicate key"
};

// Parses JSON text, rejecting repeated keys in one object: a plain parser
// keeps the last copy silently, which hides typos in hand-edited files.
StrictJsonResult ParseStrictJson(const std::string& text);

// Formats a path of keys and array indices the way messages show it: "ads.banners[1].id".
std::string JoinJsonPath(const std::string& parent, const std::string& key);
std::string JoinJsonIndex(const std::string& parent, std::size_t index);

}  // namespace hf
