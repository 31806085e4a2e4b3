#include "platform/store/durable_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/store/store_format.h"

namespace hf::store {
namespace {

constexpr size_t kBlock = 4096;

// Owns one descriptor, or none when negative. Copying is deleted because two owners would close
// the same number twice.
class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now so that a failing close can be reported.
  bool Close() {
    int fd = fd_;
    // Cleared before closing so that the destructor does not close the number again; by then it
    // could belong to another open file.
    fd_ = -1;
    // Linux has released the descriptor even when close reports EINTR, so this counts as closed
    // and must not be retried.
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

bool ReadAll(int fd, char* out, size_t size, FileFaults* faults) {
  if (Injected(faults, FileOp::Read)) return false;
  size_t done = 0;
  while (done < size) {
    // May return fewer bytes than asked for; the loop goes on from `done` until the buffer is
    // full.
    ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // Reaching the end of the file sets no errno, so one is supplied for the caller's message.
    if (n == 0) errno = EIO;  // the file shrank while being read
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes, FileFaults* faults) {
  if (Injected(faults, FileOp::Write)) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SyncData(int fd, FileFaults* faults) {
  if (Injected(faults, FileOp::Flush)) return false;
  int rc;
  do rc = ::fdatasync(fd);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// Opens an existing file, or creates it; `created` says which.
int OpenForWrite(const std::filesystem::path& path, bool& created, FileFaults* faults) {
  created = false;
  if (Injected(faults, FileOp::OpenWrite)) return -1;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  // O_EXCL makes `created` true only if this call made the file. It also refuses a dangling link
  // with EEXIST, which OverwriteDurably reports as name_unusable.
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  created = fd >= 0;
  return fd;
}

// A name that exists but opens to nothing: a link whose target is gone, or a loop of links.
bool IsLink(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int OpenForRead(const std::filesystem::path& path, FileFaults* faults) {
  if (Injected(faults, FileOp::OpenRead)) return -1;
  // O_NONBLOCK: a FIFO in a slot's place must not hang the game.
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::generic_category().message(errno);
}

// link() where the file system has no RENAME_NOREPLACE.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, FileFaults* faults) {
  if (Injected(faults, FileOp::Rename)) return false;
#ifdef __EMSCRIPTEN__
  // The browser's file systems have neither RENAME_NOREPLACE nor link(); one tab
  // (a Web Lock) and one thread own the store, so nothing can slip in between.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
#else
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  return ::unlink(from.c_str()) == 0;
#endif
}

FileRead ReadWholeFile(const std::filesystem::path& path, size_t max_bytes, FileFaults* faults) {
  FileRead r;
  UniqueFd fd(OpenForRead(path, faults));
  struct stat st {};
  bool missing = !fd.valid() && (errno == ENOENT || errno == ENOTDIR);
  // A loop of links never opens: damage to set aside, not a read that may work next time.
  bool looped = !fd.valid() && errno == ELOOP;
  if (missing && IsLink(path)) {
    r.error = "a link to nothing";
  } else if (looped && IsLink(path)) {
    r.error = "a loop of links";
  } else if (missing) {
    r.status = FileRead::Status::Missing;
  } else if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    r.status = FileRead::Status::Unreadable;
    r.error = ErrnoText("cannot read", path);
  } else if (!S_ISREG(st.st_mode)) {
    r.error = "not a regular file";
  } else if (static_cast<uint64_t>(st.st_size) > max_bytes) {
    r.status = FileRead::Status::TooLarge;
  } else {
    r.bytes.resize(static_cast<size_t>(st.st_size));
    if (ReadAll(fd.get(), r.bytes.data(), r.bytes.size(), faults)) {
      r.status = FileRead::Status::Ok;
    } else {
      r.status = FileRead::Status::Unreadable;
      r.error = ErrnoText("cannot read", path);
      r.bytes.clear();
    }
  }
  return r;
}

size_t ChooseFileSize(size_t content, size_t current) {
  // Rounds up to whole blocks: 5000 bytes need 8192. Empty content counts as 1 byte, so a file
  // never gets size 0.
  size_t needed = (std::max<size_t>(content, 1) + kBlock - 1) / kBlock * kBlock;
  // With 8192 needed, a file of 16384 is kept and one of 20480 goes down to 8192. A new file has
  // size 0, which is below `needed`, so it gets the needed size.
  bool keep = current % kBlock == 0 && current >= needed && current <= 2 * needed && current <= kMaxFileBytes;
  return keep ? current : needed;
}

FileWrite OverwriteDurably(const std::filesystem::path& path, std::string_view content, FileFaults* faults) {
  FileWrite w;
  UniqueFd fd(OpenForWrite(path, w.created, faults));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    // EEXIST: the create found a name the open could not follow.
    w.name_unusable = !fd.valid() && (errno == EEXIST || errno == ELOOP);
    w.error = ErrnoText("cannot open", path);
    return w;
  }
  size_t old_size = static_cast<size_t>(st.st_size);
  std::string image(content);
  // The zeros also overwrite what a longer earlier content left in the part of the file that is
  // kept.
  image.resize(ChooseFileSize(content.size(), old_size), '\0');
  if (!WriteAll(fd.get(), image, faults)) {
    w.error = ErrnoText("cannot write", path);
  } else if (old_size > image.size() && ::ftruncate(fd.get(), static_cast<off_t>(image.size())) != 0) {
    w.error = ErrnoText("cannot shrink", path);
  } else if (!SyncData(fd.get(), faults)) {
    w.error = ErrnoText("cannot flush", path);
  } else if (!fd.Close()) {
    w.error = ErrnoText("cannot close", path);
  } else {
    w.ok = true;
  }
  return w;
}

bool SyncDirectory(const std::filesystem::path& dir, std::string& error, FileFaults* faults) {
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The chain stops at the first step that fails, so errno still belongs to that step when the
  // message is built.
  if (fd.valid() && !Injected(faults, FileOp::FolderFlush) && ::fsync(fd.get()) == 0) return true;
  error = ErrnoText("cannot flush folder", dir);
  return false;
}

}  // namespace hf::store
