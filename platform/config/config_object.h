#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// Raised while reading a settings document; the message is "<dotted.path>: <problem>".
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void FailAt(const std::string& path, const std::string& problem);

// Checks a value once read; returns the problem, or "" when the value is acceptable.
template <class T>
using ValueCheck = std::string (*)(const T&);

void ReadValue(const nlohmann::json& node, const std::string& path, std::string& out);
void ReadValue(const nlohmann::json& node, const std::string& path, double& out);
void ReadValue(const nlohmann::json& node, const std::string& path, uint64_t& out);

// One JSON object of a settings document, read key by key. A key that is
// absent leaves the target untouched, so it keeps its default.
class ConfigObject {
 public:
  // Fails unless `node` is an object whose keys are all among `knownKeys`.
  ConfigObject(const nlohmann::json& node, std::string path, std::initializer_list<std::string_view> knownKeys);

  const nlohmann::json* Find(std::string_view key) const;
  std::string PathOf(std::string_view key) const;

  template <class T>
  void Read(std::string_view key, T& out, ValueCheck<T> check = nullptr) const {
    const nlohmann::json* node = Find(key);
    if (node == nullptr) {
      return;
    }
    const std::string path = PathOf(key);
    T value{};
    ReadValue(*node, path, value);
    if (check != nullptr) {
      const std::string problem = check(value);
      if (!problem.empty()) {
        FailAt(path, problem);
      }
    }
    out = std::move(value);
  }

  // Like Read, but the key must be present.
  template <class T>
  void ReadRequired(std::string_view key, T& out, ValueCheck<T> check = nullptr) const {
    if (Find(key) == nullptr) {
      FailAt(PathOf(key), "missing");
    }
    Read(key, out, check);
  }

 private:
  const nlohmann::json& node_;
  std::string path_;
};

// The elements of an array-valued key; nothing when the key is absent.
std::optional<std::vector<const nlohmann::json*>> ArrayElements(const ConfigObject& object, std::string_view key);

}  // namespace hf
