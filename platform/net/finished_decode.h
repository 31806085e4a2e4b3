#pragma once
// A decode's result on its way to the main thread, and handing results over:
// shared by the window build's worker and the phone build's browser queue.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/net/picture_decode.h"

namespace hf {

struct FinishedDecode {
  PictureResult result;
  std::weak_ptr<PictureDecode> owner;
};

// Gives each result to its decode, where someone still holds it; returns how many were handed over.
inline size_t HandOver(std::vector<FinishedDecode>& ready) {
  for (FinishedDecode& done : ready)
    if (auto decode = done.owner.lock()) decode->Finish(std::move(done.result));
  size_t count = ready.size();
  ready.clear();
  return count;
}

}  // namespace hf
