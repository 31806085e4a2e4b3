#pragma once
// Catalog ids are decimal text ("1" to "20"); this reads one as a number.
#include <optional>
#include <string>

namespace hf {

// The id's number, or none when the text is not a plain decimal integer.
std::optional<int> ItemIdNumber(const std::string& id);

}  // namespace hf
