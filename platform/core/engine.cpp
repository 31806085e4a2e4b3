#include "platform/core/engine.h"

#include <stdexcept>

#include "platform/core/device.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_device.h"
#include "platform/ui/save_notice.h"

namespace hf {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options, Device& device)
    : options_(std::move(options)),
      device_(device),
      clock_(options_.stepSeconds),
      scheduler_(clock_, log_),
      random_(options_.config.random.seed) {
  previous_ = g_current;
  g_current = this;
  store_ = std::make_unique<PrefStore>(
      options_.dataDir, [this](const std::string& line) { log_.Write(line); }, device_.Get<StoreDisk>().faults);
#ifndef __EMSCRIPTEN__
  // The phone build has no threads; its saves go to memory and reach IndexedDB asynchronously anyway.
  if (options_.saveWriting != SaveWriting::OnMainThread)
    store_->WriteInBackground(options_.saveWriting == SaveWriting::InBackgroundWaited);
#endif
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  saveNotice_ = std::make_unique<SaveNoticeKeeper>();
}

Engine::~Engine() {
  // Services may refer to the world; they go first, newest first.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  saveNotice_.reset();
  scenes_.reset();
  world_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::RunPhase(FramePhase phase) {
  auto it = phases_.find(phase);
  if (it == phases_.end()) return;
  // By index: a step may add steps (they run from the next frame on).
  auto& steps = it->second;
  for (size_t i = 0, n = steps.size(); i < n; ++i) steps[i]();
}

void Engine::RunFrame() {
  clock_.Advance();
  device_.AdvanceRealSeconds(clock_.Step());
  RunPhase(FramePhase::Events);
  events_.Drain();
  world_->RunPendingStarts();
  world_->UpdateAll();
  scheduler_.ResumeRoutines();
  scheduler_.RunDueCalls();
  saveNotice_->Update(*this);
  RunPhase(FramePhase::Tweens);
  world_->FlushDestroyed();
  scenes_->PerformPendingLoad();
  // What this frame brought to life (a new scene, objects made by updates) starts before it is drawn.
  world_->RunPendingStarts();
  RunPhase(FramePhase::Draw);
}

void Engine::ShutdownOrderly() {
  store_->Save();
  store_->Flush();
}

}  // namespace hf
