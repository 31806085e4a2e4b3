#pragma once
// The engine: owns the world, the clock, the scheduler, the store and the
// platform services, and states the order of a frame (RunFrame). It hosts the
// world: core (platform/core) reaches it only as a WorldHost.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/config/game_config.h"
#include "platform/core/assets.h"
#include "platform/core/class_slot.h"
#include "platform/core/event_queue.h"
#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/core/random_source.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/core/world_host.h"

namespace hf {

class PrefStore;
class SceneManager;
class Device;
class SaveNoticeKeeper;

// A platform service (audio, ads, web, tweens...): made on first use, one per engine.
class Service {
 public:
  virtual ~Service() = default;
};

// Where the store's saves are written: on the main thread as Save() is called, or on one
// I/O thread. Either way Save() returns once its write is on disk; only SaveInBackground()
// (the play-time tick) may finish later. Waited: those are waited for too, so that a run
// repeats exactly, files and all; the window never waits for them. Repeatable (the
// automation driver, the demo): waited for only while the disk is told to fail, or until a
// save lands after a failed one, so that failures and their end show in the same frame of
// every run; the driver waits for the writes where it reads or changes the disk.
enum class SaveWriting { OnMainThread, InBackground, InBackgroundWaited, InBackgroundRepeatable };

struct EngineOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  double stepSeconds = 1.0 / 60.0;
  GameConfig config;
  SaveWriting saveWriting = SaveWriting::OnMainThread;
};

class Engine final : public WorldHost {
 public:
  Engine(EngineOptions options, Device& device);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; game code reaches the platform through it.
  static Engine& Current();
  static Engine* CurrentOrNull();

  World& world() { return *world_; }
  GameClock& clock() override { return clock_; }
  Scheduler& scheduler() override { return scheduler_; }
  Log& log() override { return log_; }
  EventQueue& events() { return events_; }
  RandomSource& random() { return random_; }
  PrefStore& store() { return *store_; }
  Assets& assets() { return assets_; }
  SceneManager& scenes() { return *scenes_; }
  Device& device() { return device_; }
  const GameConfig& config() const { return options_.config; }
  const EngineOptions& options() const { return options_; }

  template <class T>
  T& Get();
  // The service if it has been made, else null: a frame steps only the services in use.
  template <class T>
  T* Find();

  // One frame, its steps named in this order whichever service was made first
  // (a service not yet made has no step):
  //   "input"         InputState: what came in since the last frame becomes this frame's
  //                   (and Screen: a focus lost since then interrupts this frame);
  //   "controls"      ControlInput: the match's controls and the UI's fingers, from that input;
  //   "ad network"    the ad SDK's due callbacks, posted as events;
  //   "web"           web transfers moved on, finished requests completed;
  //   "events"        the posted events drained;
  //   "starts"        start steps of components created since the last frame;
  //   "updates"       per-frame updates of active components;
  //   "routines"      timed routines resumed;
  //   "delayed calls" delayed and repeating calls that are due;
  //   "save notice"   the notice about failing saves brought up to date;
  //   "tweens"        tweens advanced;
  //   "destroy"       destroyed objects released;
  //   "scene load"    a requested scene load carried out;
  //   "late starts"   what this frame brought to life starts before it is drawn;
  //   "audio"         AdvanceAudio: the frame's voices handed to the output, in real time.
  // Drawing (window and phone builds) follows RunFrame.
  void RunFrame();
  // For tests and tools that watch the frame: called with each step's name as it begins.
  void WatchSteps(std::function<void(const char* step)> watcher) { stepWatcher_ = std::move(watcher); }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Orderly end: the store is saved, and the save waited for. An abrupt end skips this.
  void ShutdownOrderly();

 private:
  void Step(const char* name) {
    if (stepWatcher_) stepWatcher_(name);
  }

  EngineOptions options_;
  Device& device_;
  GameClock clock_;
  Log log_;
  Scheduler scheduler_;
  EventQueue events_;
  RandomSource random_;
  Assets assets_;
  std::unique_ptr<PrefStore> store_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<SaveNoticeKeeper> saveNotice_;
  std::map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<Service*> bySlot_;  // the services made, at their class's ClassSlot
  std::function<void(const char*)> stepWatcher_;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

// The engine that hosts `world` (every world of the game is an engine's).
Engine& EngineOf(World& world);
// The running engine's world, else null: for the run-long managers' static
// Instance(), which have no object to ask.
World* RunningWorld();

template <class T>
T& Engine::Get() {
  if (T* found = Find<T>()) return *found;
  auto made = std::make_unique<T>(*this);
  T& ref = *made;
  services_.emplace(typeid(T), std::move(made));
  serviceOrder_.push_back(typeid(T));
  size_t slot = ClassSlot<SlotFamily::Service, T>();
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1);
  bySlot_[slot] = &ref;
  return ref;
}

template <class T>
T* Engine::Find() {
  size_t slot = ClassSlot<SlotFamily::Service, T>();
  return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
}

}  // namespace hf
