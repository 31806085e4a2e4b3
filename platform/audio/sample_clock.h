#pragma once
// Turns frame times into whole sample frames for an audio output, carrying the
// fraction left over, so that over many frames no sample is lost or doubled.
#include <cmath>

namespace hf {

class SampleClock {
 public:
  explicit SampleClock(int rate) : rate_(rate) {}
  int FramesFor(double seconds) {
    double exact = seconds * rate_ + carry_;
    double whole = std::floor(exact);
    carry_ = exact - whole;
    return static_cast<int>(whole);
  }

 private:
  int rate_;
  double carry_ = 0;
};

}  // namespace hf
