#include "platform/engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ads/test_ad_network.h"
#include "platform/audio/audio_system.h"
#include "platform/core/component.h"
#include "platform/core/device.h"
#include "platform/core/scene_object.h"
#include "platform/input/controls.h"
#include "platform/input/input_state.h"
#include "platform/net/web_service.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_device.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/save_notice.h"
#include "platform/ui/screen.h"

namespace hf {

namespace {
Engine* g_current = nullptr;

#ifndef __EMSCRIPTEN__
PrefStore::Wait SaveWait(SaveWriting writing) {
  switch (writing) {
    case SaveWriting::InBackgroundWaited: return PrefStore::Wait::EachSave;
    case SaveWriting::InBackgroundRepeatable: return PrefStore::Wait::WhileDiskFails;
    default: return PrefStore::Wait::Never;
  }
}
#endif
}  // namespace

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
  if (options_.saveWriting != SaveWriting::OnMainThread) store_->WriteInBackground(SaveWait(options_.saveWriting));
#endif
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  saveNotice_ = std::make_unique<SaveNoticeKeeper>();
}

Engine::~Engine() {
  // Services may refer to the world; they go first, newest first.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    auto& service = services_.at(*it);
    std::replace(bySlot_.begin(), bySlot_.end(), service.get(), static_cast<Service*>(nullptr));
    services_.erase(*it);
  }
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

Engine& EngineOf(World& world) { return static_cast<Engine&>(world.host()); }

World* RunningWorld() { return g_current ? &g_current->world() : nullptr; }

// Declared with Component, defined here: only the engine layer knows what hosts a world.
Engine& Component::engine() const { return EngineOf(gameObject().world()); }

// The order of a frame, in one place (engine.h names each step).
void Engine::RunFrame() {
  clock_.Advance();
  device_.AdvanceRealSeconds(clock_.Step());
  if (auto* input = Find<InputState>()) Step("input"), input->BeginFrame();
  if (auto* screen = Find<Screen>()) screen->BeginFrame();
  if (auto* controls = Find<ControlInput>()) Step("controls"), controls->BeginFrame();
  if (auto* ads = Find<TestAdNetwork>()) Step("ad network"), ads->Tick();
  if (auto* web = Find<WebService>()) Step("web"), web->Poll();
  Step("events");
  events_.Drain();
  Step("starts");
  world_->RunPendingStarts();
  Step("updates");
  world_->UpdateAll();
  Step("routines");
  scheduler_.ResumeRoutines();
  Step("delayed calls");
  scheduler_.RunDueCalls();
  Step("save notice");
  saveNotice_->Update(*this);
  if (auto* tweens = Find<TweenSystem>()) Step("tweens"), tweens->Advance();
  Step("destroy");
  world_->FlushDestroyed();
  Step("scene load");
  scenes_->PerformPendingLoad();
  Step("late starts");
  world_->RunPendingStarts();
  // Sound follows real time: a stopped game clock (a pause, a result screen) does not stop it.
  if (auto* audio = Find<AudioSystem>()) Step("audio"), audio->AdvanceAudio(clock_.UnscaledDeltaTime());
}

void Engine::ShutdownOrderly() {
  store_->Save();
  store_->Flush();
}

}  // namespace hf
