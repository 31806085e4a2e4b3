// LD_PRELOAD shim for the kill tests: every fsync and fdatasync takes HF_SLOW_FSYNC_MS
// longer (20 by default), as on a phone's flash, so a save that is not waited for is
// still in flight when the process is killed.
#include <dlfcn.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

namespace {

void Delay() {
  const char* text = std::getenv("HF_SLOW_FSYNC_MS");
  long ms = text ? std::atol(text) : 20;
  timespec left{ms / 1000, (ms % 1000) * 1'000'000L};
  int saved = errno;
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
  errno = saved;
}

template <class Fn>
Fn Next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static auto real = Next<int (*)(int)>("fsync");
  Delay();
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  static auto real = Next<int (*)(int)>("fdatasync");
  Delay();
  return real(fd);
}
