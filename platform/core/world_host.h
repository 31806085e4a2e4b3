#pragma once
// What a world's objects need from whoever runs the world: the frame clock, the
// scheduler of routines and delayed calls, the log. The engine (platform/engine)
// is the host; core reaches nothing of it but this.
namespace hf {

class GameClock;
class Log;
class Scheduler;

class WorldHost {
 public:
  virtual GameClock& clock() = 0;
  virtual Scheduler& scheduler() = 0;
  virtual Log& log() = 0;

 protected:
  ~WorldHost() = default;
};

}  // namespace hf
