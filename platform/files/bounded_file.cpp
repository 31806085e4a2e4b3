/*
 * Reads a whole file or stream into a string, or gives up with a reason once the byte cap is
 * passed. Success carries an empty problem, and Problem builds the failures, which carry no bytes.
 * The file reader checks type and size first, yet still counts what arrives, since the reported
 * size can go stale.
 */
#include "platform/files/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hf {
namespace {

constexpr size_t kPiece = size_t{64} << 10;

std::string TooLarge(size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

BoundedRead Problem(std::string text) { return {std::nullopt, std::move(text)}; }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

BoundedRead ReadBoundedFile(const std::filesystem::path& file, size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return Problem(std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat st {};
  // Asks the open descriptor, not the path, so the checks hold for the very file that is read.
  if (::fstat(fd.get(), &st) != 0) return Problem(std::string("cannot be read (") + std::strerror(errno) + ")");
  if (S_ISDIR(st.st_mode)) return Problem("is a folder");
  if (!S_ISREG(st.st_mode)) return Problem("is not a regular file");
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return Problem(TooLarge(maxBytes));
  // Up to one byte past the cap, so that a file growing meanwhile is still caught.
  const size_t cap = maxBytes + 1;
  // The spare byte lets the end show without growing: a 100-byte file gets 101, and after 100 are
  // read the next read returns 0.
  std::string bytes(std::min(static_cast<size_t>(st.st_size) + 1, cap), '\0');
  size_t have = 0;
  for (;;) {
    // Grow before reading: a read into no space would return 0 and pass for the end.
    if (have == bytes.size()) {
      if (have >= cap) return Problem(TooLarge(maxBytes));
      bytes.resize(std::min(cap, std::max(have * 2, kPiece)));
    }
    ssize_t n = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Problem(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  if (have > maxBytes) return Problem(TooLarge(maxBytes));
  bytes.resize(have);
  return {std::move(bytes), ""};
}

BoundedRead ReadBoundedStream(std::istream& in, size_t maxBytes) {
  std::string bytes;
  std::string piece(kPiece, '\0');
  // A short last piece makes read fail but leaves gcount above 0, so it is still appended.
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
    bytes.append(piece.data(), static_cast<size_t>(in.gcount()));
    if (bytes.size() > maxBytes) return Problem(TooLarge(maxBytes));
  }
  if (in.bad()) return Problem("cannot be read");
  return {std::move(bytes), ""};
}

}  // namespace hf
