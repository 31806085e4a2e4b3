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

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::generic_category().message(errno);
}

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
    fd_ = -1;
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

bool ReadAll(int fd, char* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // the file shrank while being read
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SyncData(int fd) {
  int rc;
  do rc = ::fdatasync(fd);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// Opens an existing file, or creates it; `created` says which.
int OpenForWrite(const std::filesystem::path& path, bool& created) {
  created = false;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  created = fd >= 0;
  return fd;
}

// rename() that fails with EEXIST instead of replacing; link() where the file system
// has no RENAME_NOREPLACE.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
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

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, size_t max_bytes) {
  FileRead r;
  // O_NONBLOCK: a FIFO in a slot's place must not hang the game.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!fd.valid() && (errno == ENOENT || errno == ENOTDIR)) {
    r.status = FileRead::Status::Missing;
  } else if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    r.error = ErrnoText("cannot read", path);
  } else if (!S_ISREG(st.st_mode)) {
    r.error = "not a regular file";
  } else if (static_cast<uint64_t>(st.st_size) > max_bytes) {
    r.status = FileRead::Status::TooLarge;
  } else {
    r.bytes.resize(static_cast<size_t>(st.st_size));
    if (ReadAll(fd.get(), r.bytes.data(), r.bytes.size())) {
      r.status = FileRead::Status::Ok;
    } else {
      r.error = ErrnoText("cannot read", path);
      r.bytes.clear();
    }
  }
  return r;
}

size_t ChooseFileSize(size_t content, size_t current) {
  size_t needed = (std::max<size_t>(content, 1) + kBlock - 1) / kBlock * kBlock;
  bool keep = current % kBlock == 0 && current >= needed && current <= 2 * needed && current <= kMaxFileBytes;
  return keep ? current : needed;
}

FileWrite OverwriteDurably(const std::filesystem::path& path, std::string_view content) {
  FileWrite w;
  UniqueFd fd(OpenForWrite(path, w.created));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    w.error = ErrnoText("cannot open", path);
    return w;
  }
  size_t old_size = static_cast<size_t>(st.st_size);
  std::string image(content);
  image.resize(ChooseFileSize(content.size(), old_size), '\0');
  if (!WriteAll(fd.get(), image)) {
    w.error = ErrnoText("cannot write", path);
  } else if (old_size > image.size() && ::ftruncate(fd.get(), static_cast<off_t>(image.size())) != 0) {
    w.error = ErrnoText("cannot shrink", path);
  } else if (!SyncData(fd.get())) {
    w.error = ErrnoText("cannot flush", path);
  } else if (!fd.Close()) {
    w.error = ErrnoText("cannot close", path);
  } else {
    w.ok = true;
  }
  return w;
}

bool SyncDirectory(const std::filesystem::path& dir, std::string& error) {
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid() && ::fsync(fd.get()) == 0) return true;
  error = ErrnoText("cannot flush folder", dir);
  return false;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag,
                                               std::string& error) {
  for (int n = 1; n < 100000; ++n) {
    std::filesystem::path aside = file;
    aside += "." + std::string(tag) + "-" + std::to_string(n);
    if (RenameNoReplace(file, aside)) return aside;
    if (errno != EEXIST) {
      error = ErrnoText("cannot move aside", file);
      return std::nullopt;
    }
  }
  error = "no free name to move " + file.string() + " aside";
  return std::nullopt;
}

}  // namespace hf::store
