#pragma once
// The one main-thread queue through which input and platform events (ad SDK
// callbacks, web request completions) reach game code, at the start of a frame.
#include <deque>
#include <functional>

namespace hf {

class EventQueue {
 public:
  void Post(std::function<void()> event) { pending_.push_back(std::move(event)); }
  // Runs what was queued before the call; events posted meanwhile wait for the next frame.
  void Drain() {
    std::deque<std::function<void()>> now;
    now.swap(pending_);
    for (auto& e : now) e();
  }
  size_t Size() const { return pending_.size(); }

 private:
  std::deque<std::function<void()>> pending_;
};

}  // namespace hf
