#pragma once
// Decodes downloaded pictures away from the frame, one at a time: a worker
// thread in the window and headless builds, the browser's own decoder in the
// phone build. Results wait until Poll, which the frame's web step calls on
// the main thread, so a picture arrives whole between frames, the way a
// finished download does.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/picture_decode.h"

namespace hf {

class PictureQueue {
 public:
  PictureQueue();
  // Waits for the decode under way (if any); queued ones are dropped undelivered.
  ~PictureQueue();
  PictureQueue(const PictureQueue&) = delete;
  PictureQueue& operator=(const PictureQueue&) = delete;

  // The decode starts soon; a decode no one holds any more by then is skipped.
  std::shared_ptr<PictureDecode> Start(std::string bytes, const PictureFit& fit);
  // Hands finished results to their decodes. Never waits.
  void Poll();
  // Started and not yet handed over.
  size_t PendingCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hf
