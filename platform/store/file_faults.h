#pragma once
// Failures the store's file operations are told to report, as a failing disk would: every
// open, read, write, flush and rename of the store passes through here first. Tests and the
// automation driver set them; a real run never does. Safe to use from the I/O thread.
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

namespace hf::store {

enum class FileOp { OpenRead, Read, OpenWrite, Write, Flush, FolderFlush, Rename };

class FileFaults {
 public:
  // The next `times` calls of `op` fail with `error` (every call while `times` < 0).
  void Fail(FileOp op, int error, int times = -1);
  void Clear();
  // Any failure still to come.
  bool Any();
  // The errno `op` is to fail with now, or 0; counts a limited failure down.
  int Take(FileOp op);

 private:
  struct Plan {
    int error = 0;
    int left = 0;
  };
  std::mutex mutex_;
  std::map<FileOp, Plan> plans_;
};

// Sets errno and returns true when `op` is to fail; a null `faults` never fails.
bool Injected(FileFaults* faults, FileOp op);

// "open-read", "read", "open-write", "write", "flush", "folder-flush", "rename".
std::optional<FileOp> FileOpNamed(std::string_view name);
// "EIO", "EMFILE", "ENOSPC", ...: the errors a disk or the system may report.
std::optional<int> ErrnoNamed(std::string_view name);

}  // namespace hf::store
