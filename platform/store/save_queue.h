#pragma once
// One I/O thread that writes the store's saves, so that a frame never waits for the disk.
// A save asked for while one is being written replaces any still waiting: the next write
// carries the newest state, and no state older than it is written after it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/store/slot_writer.h"

namespace hf::store {

class SaveQueue {
 public:
  using WriteFn = std::function<SaveResult(const EncodedEntries&)>;

  explicit SaveQueue(WriteFn write);
  // Writes what is still waiting, then stops the thread.
  ~SaveQueue();
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  void Submit(EncodedEntries entries);
  // As Submit, and hands back in `entries` a buffer done with (a stale request's, or one
  // written), so that the caller's next snapshot reuses its memory.
  void Exchange(EncodedEntries& entries);
  // Returns once every save submitted so far has been written (or has failed).
  void WaitIdle();
  // Results of the writes finished since the last call, oldest first.
  std::vector<SaveResult> TakeResults();
  // The same into `out` (emptied first), trading buffers so that neither side allocates.
  void TakeResults(std::vector<SaveResult>& out);

 private:
  void Run();

  WriteFn write_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  EncodedEntries waiting_;
  EncodedEntries written_;  // the I/O thread's buffer
  bool has_waiting_ = false;
  std::atomic<bool> has_results_{false};
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<SaveResult> results_;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace hf::store
