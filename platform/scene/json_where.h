#pragma once
// Where in a scene text the JSON parser gave up, said as a scene error says it: the
// object (by the names of the objects around it) and the field (the keys below it).
#include <cstddef>
#include <string>

namespace hf {

struct JsonStop {
  std::string object;  // "Canvas/Panel", or empty outside any named object
  std::string field;   // "components[0].fields.Speed"
  std::string token;   // the text the parser stopped at, such as 1e400
  size_t line = 0;     // 1-based
};

// Parses `text` again, following the objects and keys, and says where it fails; the
// line is 0 when the text parses.
JsonStop FindJsonStop(const std::string& text);

}  // namespace hf
