#include "app/driver/script_runner.h"

#include <iostream>

namespace hf {

int RunScript(const SessionOptions&, std::istream&, const std::string&, const DriverOptions&) {
  std::cerr << "the driver is not built yet\n";
  return 2;
}

}  // namespace hf
