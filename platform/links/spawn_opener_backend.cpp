/*
 * Each Open starts one child process and keeps its pid, and Reap later collects the ended ones so
 * they don't stay behind as zombies. Success means that the program was started, not that it
 * showed the address.
 */
#include "platform/links/spawn_opener_backend.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace hf {
namespace {

// The child starts with stdin on /dev/null and no signals blocked.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attr_);
    sigset_t none;
    sigemptyset(&none);
    // The mask takes effect only with POSIX_SPAWN_SETSIGMASK set below; otherwise the child would
    // inherit the caller's blocked signals.
    posix_spawnattr_setsigmask(&attr_, &none);
    posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attr_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attr() const { return &attr_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

}  // namespace

SpawnOpenerBackend::SpawnOpenerBackend(std::string program) : program_(std::move(program)) {}

// Does not block: a child still running is left to itself.
SpawnOpenerBackend::~SpawnOpenerBackend() { Reap(false); }

bool SpawnOpenerBackend::Open(const std::string& address) {
  Reap(false);
  // argv needs writable char pointers, so both strings are copied and must outlive the spawn call.
  std::string program = program_, argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  SpawnSetup setup;
  pid_t pid = 0;
  if (posix_spawnp(&pid, program_.c_str(), setup.actions(), setup.attr(), argv, environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

int SpawnOpenerBackend::Reap(bool block) {
  int reaped = 0;
  std::erase_if(children_, [&](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, block ? 0 : WNOHANG);
    // With WNOHANG, 0 means still running, so the pid stays. An error such as ECHILD means there
    // is nothing left to collect, and the pid is dropped and counted; an interrupted wait keeps it
    // for a later call.
    bool gone = r == pid || (r < 0 && errno != EINTR);
    reaped += gone ? 1 : 0;
    return gone;
  });
  return reaped;
}

}  // namespace hf
