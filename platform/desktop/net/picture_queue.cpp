// The window and headless builds' picture queue: one worker thread, started
// with the first picture, runs DecodePicture. It touches nothing but its job
// and the two lists below; the decodes themselves belong to the main thread.
#include "platform/net/picture_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/finished_decode.h"
#include "platform/net/picture_formats.h"

namespace hf {

namespace {

struct Job {
  std::string bytes;
  PictureFit fit;
  std::weak_ptr<PictureDecode> owner;
};

}  // namespace

struct PictureQueue::Impl {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  std::vector<FinishedDecode> finished;
  bool stopping = false;
  size_t pending = 0;  // main thread only
  std::thread worker;

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      PictureResult result = job.owner.expired() ? Refused("no longer wanted") : DecodePicture(job.bytes, job.fit);
      job.bytes = std::string();
      lock.lock();
      finished.push_back({std::move(result), std::move(job.owner)});
    }
  }
};

PictureQueue::PictureQueue() : impl_(std::make_unique<Impl>()) {}

PictureQueue::~PictureQueue() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_one();
  if (impl_->worker.joinable()) impl_->worker.join();
}

std::shared_ptr<PictureDecode> PictureQueue::Start(std::string bytes, const PictureFit& fit) {
  auto decode = std::make_shared<PictureDecode>();
  {
    std::lock_guard lock(impl_->mutex);
    impl_->jobs.push_back({std::move(bytes), fit, decode});
  }
  ++impl_->pending;
  if (!impl_->worker.joinable()) impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
  impl_->wake.notify_one();
  return decode;
}

void PictureQueue::Poll() {
  std::vector<FinishedDecode> ready;
  {
    std::lock_guard lock(impl_->mutex);
    ready.swap(impl_->finished);
  }
  impl_->pending -= HandOver(ready);
}

size_t PictureQueue::PendingCount() const { return impl_->pending; }

}  // namespace hf
