#include "app/demo.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver/script_runner.h"

namespace hf {

namespace {

// For an asset folder without a demo of its own: the first screen, one second in.
constexpr const char* kFallbackDemo = "wait 1\nshow\n";

}  // namespace

int RunDemo(const SessionOptions& options) {
  auto file = options.assetDir / "demo.script";
  std::ifstream in(file);
  if (in) return RunScript(options, in, file.string(), DriverOptions{});
  std::istringstream fallback(kFallbackDemo);
  return RunScript(options, fallback, "the built-in demo", DriverOptions{});
}

}  // namespace hf
