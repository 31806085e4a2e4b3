/*
 * Turns one stored value into text according to its type, using to_chars so that the locale cannot
 * change the result.
 */
#include "platform/store/pref_value.h"

#include <charconv>

namespace hf {

std::string PrefValue::ToText() const {
  char buf[64];
  switch (type) {
    case PrefType::Int: return std::string(buf, std::to_chars(buf, buf + sizeof buf, i).ptr);
    case PrefType::Float: return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
    case PrefType::String: return s;
  }
  return {};
}

}  // namespace hf
