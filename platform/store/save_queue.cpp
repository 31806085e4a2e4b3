#include "platform/store/save_queue.h"

namespace hf::store {

SaveQueue::SaveQueue(WriteFn write) : write_(std::move(write)), thread_([this] { Run(); }) {}

SaveQueue::~SaveQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveQueue::Submit(EncodedEntries entries) { Exchange(entries); }

void SaveQueue::Exchange(EncodedEntries& entries) {
  {
    std::lock_guard lock(mutex_);
    std::swap(waiting_, entries);
    has_waiting_ = true;
  }
  wake_.notify_one();
}

void SaveQueue::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !has_waiting_ && !writing_; });
}

std::vector<SaveResult> SaveQueue::TakeResults() {
  std::vector<SaveResult> out;
  TakeResults(out);
  return out;
}

void SaveQueue::TakeResults(std::vector<SaveResult>& out) {
  out.clear();
  // Polled every frame: most frames have nothing to take and skip the lock.
  if (!has_results_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(mutex_);
  std::swap(results_, out);
  has_results_.store(false, std::memory_order_relaxed);
}

void SaveQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return has_waiting_ || stopping_; });
    if (!has_waiting_) return;  // stopping, nothing left to write
    std::swap(written_, waiting_);
    // The buffer left for the caller's next snapshot is made big enough here, off its thread.
    if (waiting_.payload.capacity() < written_.payload.size()) waiting_.payload.reserve(written_.payload.size());
    has_waiting_ = false;
    writing_ = true;
    lock.unlock();
    SaveResult result = write_(written_);
    lock.lock();
    writing_ = false;
    results_.push_back(std::move(result));
    has_results_.store(true, std::memory_order_release);
    if (!has_waiting_) idle_.notify_all();
  }
}

}  // namespace hf::store
