#pragma once
// Trusted certificates as one PEM text: the system store plus an optional extra bundle.
#include <string>

namespace hf {

struct CaBundle {
  std::string pem;    // empty with no error: use libcurl's own defaults
  std::string error;  // a named file could not be read
};

// Pointing libcurl at the extra file alone would drop the system store, so both go in one text.
CaBundle LoadCaBundle(const std::string& systemFile, const std::string& extraFile);

// Joins two PEM texts; a missing final newline must not glue two armour lines together.
std::string JoinPem(const std::string& first, const std::string& second);

}  // namespace hf
