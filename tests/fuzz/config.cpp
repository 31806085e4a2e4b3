// Deployment settings: any text gives a configuration or an error naming the fault.
#include <cstdlib>

#include "fuzz/fuzz_scratch.h"
#include "platform/config/game_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  ConfigResult result = ParseGameConfig(std::string(fuzz::Bytes(data, size)), "fuzz.json");
  if (!result.config && result.error.empty()) std::abort();
  return 0;
}
