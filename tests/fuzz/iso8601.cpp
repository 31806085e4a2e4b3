// Stored time texts: whatever reads as a time writes back as a text that reads
// as the same time.
#include <cstdlib>

#include "fuzz/fuzz_scratch.h"
#include "platform/clock/iso8601.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  std::optional<LocalTime> time = ParseIso8601(fuzz::Bytes(data, size));
  if (!time) return 0;
  std::optional<LocalTime> again = ParseIso8601(FormatIso8601(*time));
  if (!again || !(*again == *time)) std::abort();
  return 0;
}
