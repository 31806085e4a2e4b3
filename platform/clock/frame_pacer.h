#pragma once
// The fixed-step accumulator of the window and browser loops: real time comes in, whole
// engine steps go out. After a long stall (a dragged window, a debugger) the
// game does not race to catch up: at most `maxSteps` run and the rest is dropped.
namespace hf {

class FramePacer {
 public:
  FramePacer(double stepSeconds, int maxSteps) : step_(stepSeconds), maxSteps_(maxSteps) {}
  // How many steps to run for `realSeconds` more of real time.
  int Advance(double realSeconds);
  // Real time until the next step is due.
  double UntilNextStep() const { return (step_ - pending_) / rate_; }
  // Game frames per frame of real time (1 on a phone). The browser tests run
  // the menus' fixed waits faster; the stall cap grows with the rate.
  void SetRate(double rate) { rate_ = rate > 0 ? rate : 1; }

 private:
  double step_;
  int maxSteps_;
  double rate_ = 1;
  double pending_ = 0;
};

}  // namespace hf
