#pragma once
// The one main-thread queue through which input and platform events (ad SDK
// callbacks, web request completions) reach game code, at the start of a frame.
#include <functional>
#include <vector>

namespace hf {

class EventQueue {
 public:
  void Post(std::function<void()> event) { pending_.push_back(std::move(event)); }
  // Runs what was queued before the call; events posted meanwhile wait for the next frame.
  void Drain() {
    if (pending_.empty()) return;
    draining_.swap(pending_);
    for (auto& e : draining_) e();
    draining_.clear();  // both keep their capacity: a quiet frame allocates nothing
  }
  size_t Size() const { return pending_.size(); }

 private:
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> draining_;
};

}  // namespace hf
