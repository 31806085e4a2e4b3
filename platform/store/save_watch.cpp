/*
 * Times how long saves have kept failing and picks the notice to show; one good save restarts the
 * count.
 */
#include "platform/store/save_watch.h"

namespace hf::store {

const char* SaveWatch::Update(bool read_only, bool last_save_failed, double now) {
  if (read_only) return kCannotReadNotice;
  if (!last_save_failed) {
    failing_since_.reset();
    return "";
  }
  if (!failing_since_) failing_since_ = now;
  // The tiny slack lets frame times that add up to just under 3 still count.
  return now - *failing_since_ >= kFailingSecondsBeforeNotice - 1e-9 ? kCannotSaveNotice : "";
}

}  // namespace hf::store
