#pragma once
// Decides, frame by frame, whether the player is told that progress is not reaching the
// disk: at once when the store could not be read at start, and after saves have kept
// failing for a few seconds (one failed save among good ones is not worth a word).
#include <optional>

namespace hf::store {

inline constexpr double kFailingSecondsBeforeNotice = 3;
inline constexpr const char* kCannotSaveNotice = "Progress can't be saved right now";
inline constexpr const char* kCannotReadNotice = "Saved progress can't be read right now";

class SaveWatch {
 public:
  // The notice to show now, or "" for none. `now` is real seconds, from any origin.
  const char* Update(bool read_only, bool last_save_failed, double now);

 private:
  std::optional<double> failing_since_;
};

}  // namespace hf::store
