/*
 * Prints the system clock's time for each start-up step to stderr.
 */
#include "platform/clock/start_up_marks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace hf {

void MarkStartUp(const char* step) {
  // Read once, on the first mark; any value turns reporting on, even an empty one.
  static const bool reporting = std::getenv("HF_REPORT_FIRST_PICTURE") != nullptr;
  if (!reporting) return;
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::fprintf(stderr, "huefire: %s at %lld ns\n", step, static_cast<long long>(ns.count()));
}

}  // namespace hf
