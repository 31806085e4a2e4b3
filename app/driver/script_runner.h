#pragma once
// The automation driver: plays the game from a script (docs/driver.md).
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "app/game_session.h"

namespace hf {

// Scripts are a few KB; the cap keeps /dev/zero or a runaway file from filling memory.
inline constexpr size_t kMaxScriptBytes = size_t{4} << 20;

struct DriverOptions {
  bool verbose = false;
  std::ostream* out = nullptr;  // standard output when null
};

// Exit codes: 0 every line passed; 1 a failed expect or a command that could not
// be carried out; 2 a script that does not parse.
int RunScript(const SessionOptions& session, std::istream& script, const std::string& name,
              const DriverOptions& options);

}  // namespace hf
