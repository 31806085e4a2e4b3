#pragma once
// One downloaded picture being decoded off the frame. The decoder hands the
// result over whole, on the main thread, in the frame's web step; a routine
// waits for it as for a download:
//   auto decode = engine().Get<WebService>().Decode(request->TakeBody(), fit);
//   co_await WaitForPicture(*decode);
#include <utility>

#include "platform/core/routine.h"
#include "platform/net/picture_decoder.h"

namespace hf {

class PictureDecode {
 public:
  bool IsDone() const { return done_; }
  // The picture, or why it was refused; empty until IsDone().
  const PictureResult& Result() const { return result_; }
  PictureResult TakeResult() { return std::move(result_); }

  // Called by the picture queue on the main thread, once.
  void Finish(PictureResult result) {
    result_ = std::move(result);
    done_ = true;
  }

 private:
  PictureResult result_;
  bool done_ = false;
};

// Until the decode is done. Holds a plain pointer for the reason WaitForRequest does.
inline WaitCondition WaitForPicture(const PictureDecode& decode) {
  return WaitUntil([done = &decode] { return done->IsDone(); });
}

}  // namespace hf
