#pragma once
// Whole-file reads of what the game is pointed at by name (scripts, scenes, the settings,
// sounds, fonts): only a regular file is read, and never more than a cap, so a device
// (/dev/zero), a FIFO or a huge file is refused quickly with a clear reason instead of
// filling memory or hanging.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace hf {

struct BoundedRead {
  std::optional<std::string> bytes;  // the whole file, or nothing on any problem
  std::string problem;               // "is not a regular file", "is larger than N bytes", ...
};

BoundedRead ReadBoundedFile(const std::filesystem::path& file, size_t maxBytes);
// The same cap for a stream (a script on standard input).
BoundedRead ReadBoundedStream(std::istream& in, size_t maxBytes);

}  // namespace hf
