#include "app/demo.h"

#include <iostream>
#include <sstream>

#include "app/driver/script_runner.h"
#include "platform/files/bounded_file.h"

namespace hf {

namespace {

// For an asset folder without a demo of its own: the first screen, one second in.
constexpr const char* kFallbackDemo = "wait 1\nshow\n";

}  // namespace

int RunDemo(const SessionOptions& options) {
  auto file = options.assetDir / "demo.script";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    BoundedRead read = ReadBoundedFile(file, kMaxScriptBytes);
    if (!read.bytes) {
      std::cerr << "huefire: cannot read " << file.string() << ": it " << read.problem << "\n";
      return 2;
    }
    std::istringstream in(std::move(*read.bytes));
    return RunScript(options, in, file.string(), DriverOptions{});
  }
  std::istringstream fallback(kFallbackDemo);
  return RunScript(options, fallback, "the built-in demo", DriverOptions{});
}

}  // namespace hf
