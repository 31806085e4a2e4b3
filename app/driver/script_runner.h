#pragma once
// The automation driver: plays the game from a script (docs/driver.md).
#include <istream>
#include <ostream>
#include <string>

#include "app/game_session.h"

namespace hf {

struct DriverOptions {
  bool verbose = false;
  std::ostream* out = nullptr;  // standard output when null
};

// Exit codes: 0 every line passed; 1 a failed expect or a command that could not
// be carried out; 2 a script that does not parse.
int RunScript(const SessionOptions& session, std::istream& script, const std::string& name,
              const DriverOptions& options);

}  // namespace hf
