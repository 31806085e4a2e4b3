#pragma once
// Drives a client (or the web service, downloads and picture decodes) the way
// the frame loop does, until nothing is pending.
#include <chrono>
#include <thread>

namespace hf::test {

// The deadline only keeps a broken client from hanging the run; it is no timing check.
template <class Polled>
bool WaitForAll(Polled& client, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (client.PendingCount() > 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Poll();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace hf::test
