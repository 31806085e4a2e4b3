#pragma once
// The few POSIX file operations the store's save protocol is built from. Each consults
// `faults` (may be null) first, so tests can make any step fail as a failing disk would.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/file_faults.h"
#include "platform/store/set_aside.h"

namespace hf::store {

struct FileRead {
  // Failed: something that is not a store file stands in its place (a folder, a FIFO, a
  // link to nothing). Unreadable: the system would not let us read it (EIO, EMFILE,
  // EACCES, ...), which says nothing about its content.
  enum class Status { Ok, Missing, TooLarge, Failed, Unreadable };
  Status status = Status::Failed;
  std::string bytes;
  std::string error;
};

// Refuses (TooLarge) without reading when the file is over `max_bytes`.
FileRead ReadWholeFile(const std::filesystem::path& path, size_t max_bytes, FileFaults* faults = nullptr);

struct FileWrite {
  bool ok = false;
  bool created = false;  // the folder entry is new and not yet durable
  // The name is taken by something that can never be opened as a file (a link to nothing,
  // a loop of links): putting it aside frees the slot.
  bool name_unusable = false;
  std::string error;
};

// Writes `content` from the start of `path`, zero-padded to ChooseFileSize(), then
// fdatasyncs: one flush. As long as the size stays, no metadata has to reach the disk.
FileWrite OverwriteDurably(const std::filesystem::path& path, std::string_view content, FileFaults* faults = nullptr);

// Size of a file that is to hold `content` bytes and is `current` bytes now: a multiple of
// 4 KiB, kept as it is while it fits and is no more than twice what is needed.
size_t ChooseFileSize(size_t content, size_t current);

bool SyncDirectory(const std::filesystem::path& dir, std::string& error, FileFaults* faults = nullptr);

// rename() that fails with EEXIST instead of replacing.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, FileFaults* faults = nullptr);

// "<what> <path>: <strerror(errno)>".
std::string ErrnoText(const std::string& what, const std::filesystem::path& path);

}  // namespace hf::store
