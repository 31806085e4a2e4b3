// The driver's script parser: any text parses into lines and problems, every
// line accounted for once.
#include <cstdlib>
#include <sstream>

#include "app/driver/script_parser.h"
#include "fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  std::istringstream in{std::string(fuzz::Bytes(data, size))};
  ParsedScript script = ParseScript(in);
  int last = 0;
  for (const ScriptLine& line : script.lines) {
    if (line.number <= last || !line.step) std::abort();
    last = line.number;
  }
  for (const ParseProblem& problem : script.problems)
    if (problem.reason.empty()) std::abort();
  return 0;
}
