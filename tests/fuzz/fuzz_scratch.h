/*
 * Gives fuzz targets a per-process folder, a way to write input there, and a text view of the raw
 * input.
 */
#pragma once
// A scratch folder of this fuzzing process, for the readers that take files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace hf::fuzz {

inline std::filesystem::path ScratchDir(const std::string& tag) {
  std::filesystem::path shm("/dev/shm");
  std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  // The process id keeps fuzzers running in parallel from overwriting each other's files.
  auto dir = base / ("hf-fuzz-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The view copies nothing, so it is valid only while the input buffer lives.
inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace hf::fuzz
