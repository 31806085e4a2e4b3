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

void SaveQueue::Submit(EncodedEntries entries) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(entries);
  }
  wake_.notify_one();
}

void SaveQueue::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::vector<SaveResult> SaveQueue::TakeResults() {
  std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void SaveQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping, nothing left to write
    EncodedEntries entries = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    SaveResult result = write_(entries);
    lock.lock();
    writing_ = false;
    results_.push_back(std::move(result));
    if (!waiting_) idle_.notify_all();
  }
}

}  // namespace hf::store
