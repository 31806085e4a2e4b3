#include "platform/core/log.h"

#include <algorithm>

namespace hf {

void Log::Write(const std::string& line) {
  // Dropped a half at a time, so a line costs no more than a move on average.
  if (lines_.size() >= 2 * kKept) lines_.erase(lines_.begin(), lines_.end() - static_cast<long>(kKept));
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
