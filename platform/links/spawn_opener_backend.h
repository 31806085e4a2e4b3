#pragma once
// The window build's opener: starts the desktop's `xdg-open` with the address
// as its one argument, through posix_spawnp and an argument vector (no shell,
// so nothing in the address is ever interpreted). Children are not waited for;
// finished ones are collected on the next Open and at the end.
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/links/opener_backend.h"

namespace hf {

class SpawnOpenerBackend : public OpenerBackend {
 public:
  explicit SpawnOpenerBackend(std::string program = "xdg-open");
  ~SpawnOpenerBackend() override;
  SpawnOpenerBackend(const SpawnOpenerBackend&) = delete;
  SpawnOpenerBackend& operator=(const SpawnOpenerBackend&) = delete;

  bool Open(const std::string& address) override;
  // Collects children that have ended; with `block`, waits for each first. Returns how many.
  int Reap(bool block);
  size_t Running() const { return children_.size(); }

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace hf
