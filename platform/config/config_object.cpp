/*
 * Reads typed values out of parsed JSON and reports problems by path. A ConfigObject checks its
 * node and keys on construction, then callers find members and pass them to the ReadValue overload
 * chosen by the output's type. Every failure goes through FailAt, which throws ConfigError, so
 * code after a check can rely on it.
 */
#include "platform/config/config_object.h"

#include "platform/config/strict_json.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

std::string JoinNames(std::initializer_list<std::string_view> names) {
  std::string joined;
  for (std::string_view name : names) {
    joined += joined.empty() ? "" : ", ";
    joined += name;
  }
  return joined;
}

}  // namespace

void FailAt(const std::string& path, const std::string& problem) {
  // An empty path means the root: "top level: expected an object".
  throw ConfigError((path.empty() ? "top level" : path) + ": " + problem);
}

void ReadValue(const nlohmann::json& node, const std::string& path, std::string& out) {
  if (!node.is_string()) {
    FailAt(path, "expected a string");
  }
  out = node.get<std::string>();
}

void ReadValue(const nlohmann::json& node, const std::string& path, double& out) {
  if (!node.is_number()) {
    FailAt(path, "expected a number");
  }
  out = node.get<double>();
  if (!std::isfinite(out)) {
    FailAt(path, "expected a finite number");
  }
}

void ReadValue(const nlohmann::json& node, const std::string& path, uint64_t& out) {
  // In parsed text 5 passes, while -5 and 5.0 are refused, so nothing is wrapped or rounded.
  if (!node.is_number_unsigned()) {
    FailAt(path, "expected a whole number of 0 or more");
  }
  out = node.get<uint64_t>();
}

ConfigObject::ConfigObject(const nlohmann::json& node, std::string path,
                           std::initializer_list<std::string_view> knownKeys)
    : node_(node), path_(std::move(path)) {
  if (!node_.is_object()) {
    FailAt(path_, "expected an object");
  }
  // Checked up front, so a misspelled key stops loading instead of being silently ignored.
  for (const auto& item : node_.items()) {
    if (std::find(knownKeys.begin(), knownKeys.end(), item.key()) == knownKeys.end()) {
      FailAt(PathOf(item.key()), "unknown key (known here: " + JoinNames(knownKeys) + ")");
    }
  }
}

const nlohmann::json* ConfigObject::Find(std::string_view key) const {
  const auto it = node_.find(key);
  return it == node_.end() ? nullptr : &*it;
}

std::string ConfigObject::PathOf(std::string_view key) const { return JoinJsonPath(path_, std::string(key)); }

std::optional<std::vector<const nlohmann::json*>> ArrayElements(const ConfigObject& object, std::string_view key) {
  const nlohmann::json* node = object.Find(key);
  if (node == nullptr) {
    // Absent differs from empty: a missing key gives nullopt, [] an empty vector.
    return std::nullopt;
  }
  if (!node->is_array()) {
    FailAt(object.PathOf(key), "expected an array");
  }
  std::vector<const nlohmann::json*> elements;
  for (const nlohmann::json& element : *node) {
    // These point into the JSON held by the array, which must outlive them unchanged.
    elements.push_back(&element);
  }
  return elements;
}

}  // namespace hf
