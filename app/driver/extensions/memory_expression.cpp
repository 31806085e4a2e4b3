// `memory.in-use-mb`: the bytes malloc has handed out and not had back;
// `memory.heap-mb`: the memory the process holds: the WebAssembly heap in the
// phone build (it only ever grows), resident memory natively. For the tests
// that play many matches and watch for growth.
#include <malloc.h>

#include <fstream>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#else
#include <unistd.h>
#endif

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"

namespace hf {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

double InUseBytes() {
#ifdef __EMSCRIPTEN__
  return static_cast<double>(mallinfo().uordblks);
#else
  return static_cast<double>(mallinfo2().uordblks);
#endif
}

double HeldBytes() {
#ifdef __EMSCRIPTEN__
  return static_cast<double>(emscripten_get_heap_size());
#else
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
#endif
}

Reading ReadMemory(DriverContext&, const std::string& head, const DriverArgs&) {
  if (head == "memory.in-use-mb") return Reading::Of(static_cast<float>(InUseBytes() / kMiB));
  if (head == "memory.heap-mb") return Reading::Of(static_cast<float>(HeldBytes() / kMiB));
  return Reading::Fail("unknown expression \"" + head + "\" (memory.in-use-mb, memory.heap-mb)");
}

}  // namespace

void RegisterMemoryExpressionExtension() { RegisterDriverExpression("memory", ReadMemory); }

}  // namespace hf
