/*
 * Holds planned failures, at most one per operation, which file code asks for before the real
 * call. Fail stores a plan, Take uses it up, and Injected turns it into errno and a true result,
 * so callers handle it like a failed system call. One mutex guards the plans across threads.
 */
#include "platform/store/file_faults.h"

#include <cerrno>
#include <utility>

namespace hf::store {

void FileFaults::Fail(FileOp op, int error, int times) {
  std::lock_guard lock(mutex_);
  // A second plan for the same operation replaces the first, including its remaining count.
  plans_[op] = Plan{error, times};
}

void FileFaults::Clear() {
  std::lock_guard lock(mutex_);
  plans_.clear();
}

bool FileFaults::Any() {
  std::lock_guard lock(mutex_);
  return !plans_.empty();
}

int FileFaults::Take(FileOp op) {
  std::lock_guard lock(mutex_);
  auto it = plans_.find(op);
  if (it == plans_.end()) return 0;
  int error = it->second.error;
  // With a count of 2 the first call leaves 1 and the second erases the plan, so Any() turns false
  // again. A negative count is not touched and lasts until Clear or a new Fail.
  if (it->second.left > 0 && --it->second.left == 0) plans_.erase(it);
  return error;
}

bool Injected(FileFaults* faults, FileOp op) {
  int error = faults ? faults->Take(op) : 0;
  if (error == 0) return false;
  errno = error;
  return true;
}

std::optional<FileOp> FileOpNamed(std::string_view name) {
  static const std::pair<std::string_view, FileOp> kOps[] = {
      {"open-read", FileOp::OpenRead}, {"read", FileOp::Read},   {"open-write", FileOp::OpenWrite},
      {"write", FileOp::Write},        {"flush", FileOp::Flush}, {"folder-flush", FileOp::FolderFlush},
      {"rename", FileOp::Rename}};
  for (const auto& [n, op] : kOps)
    if (n == name) return op;
  return std::nullopt;
}

std::optional<int> ErrnoNamed(std::string_view name) {
  static const std::pair<std::string_view, int> kErrors[] = {
      {"EIO", EIO},       {"EMFILE", EMFILE}, {"ENFILE", ENFILE}, {"ENOSPC", ENOSPC}, {"EACCES", EACCES},
      {"ENOMEM", ENOMEM}, {"EROFS", EROFS},   {"EDQUOT", EDQUOT}, {"ENOENT", ENOENT}, {"EPERM", EPERM}};
  for (const auto& [n, e] : kErrors)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace hf::store
