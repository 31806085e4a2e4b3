#pragma once
// The diagnostic log: plain text lines that tests and the driver can read.
// A long session writes without end, so only the newest lines are kept (at
// least kKept, at most twice that); the echo sees every line.
#include <functional>
#include <string>
#include <vector>

namespace hf {

class Log {
 public:
  static constexpr size_t kKept = 4096;
  void Write(const std::string& line);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool AnyContains(const std::string& text) const;
  int CountEqual(const std::string& text) const;
  void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

 private:
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace hf
