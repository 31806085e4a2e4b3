/*
 * Stores each diagnostic line in memory, hands it to the echo callback when one is set, and
 * answers queries by scanning all the stored lines.
 */
#include "platform/core/log.h"

#include <algorithm>

namespace hf {

void Log::Write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) echo_(line);
}

bool Log::AnyContains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

int Log::CountEqual(const std::string& text) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
}

}  // namespace hf
