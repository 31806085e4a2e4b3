#pragma once
// The few POSIX file operations the store's save protocol is built from.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hf::store {

struct FileRead {
  enum class Status { Ok, Missing, TooLarge, Failed };
  Status status = Status::Failed;
  std::string bytes;
  std::string error;
};

// Refuses (TooLarge) without reading when the file is over `max_bytes`.
FileRead ReadWholeFile(const std::filesystem::path& path, size_t max_bytes);

struct FileWrite {
  bool ok = false;
  bool created = false;  // the folder entry is new and not yet durable
  std::string error;
};

// Writes `content` from the start of `path`, zero-padded to ChooseFileSize(), then
// fdatasyncs: one flush. As long as the size stays, no metadata has to reach the disk.
FileWrite OverwriteDurably(const std::filesystem::path& path, std::string_view content);

// Size of a file that is to hold `content` bytes and is `current` bytes now: a multiple of
// 4 KiB, kept as it is while it fits and is no more than twice what is needed.
size_t ChooseFileSize(size_t content, size_t current);

bool SyncDirectory(const std::filesystem::path& dir, std::string& error);

// Renames `file` to "<file>.<tag>-<n>" with the first free n; never replaces a file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag,
                                               std::string& error);

}  // namespace hf::store
