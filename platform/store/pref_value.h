#pragma once
// One stored value of the PrefStore: an integer, a float or a string.
#include <cstdint>
#include <string>

namespace hf {

enum class PrefType { Int, Float, String };

struct PrefValue {
  PrefType type = PrefType::Int;
  int32_t i = 0;
  float f = 0;
  std::string s;
  // "12", "0.5" (shortest text that reads back to the same float), strings as they are.
  std::string ToText() const;
  friend bool operator==(const PrefValue&, const PrefValue&) = default;
};

}  // namespace hf
