#pragma once
// A running engine on a fresh data directory, for tests: build scenes from
// text, run frames, restart on the same directory.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/boot_engine.h"
#include "platform/core/device.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"

namespace hf::test {

inline std::filesystem::path FreshDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  const char* base = std::getenv("HF_TEST_TMP");
  std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
  auto dir = root / ("hf-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::filesystem::path AssetDir() {
  const char* env = std::getenv("HF_ASSET_DIR");
  return env ? env : HF_ASSET_DIR;
}

class EngineFixture : public ::testing::Test {
 public:
  void SetUp() override {
    dataDir_ = FreshDir("engine");
    Boot();
  }
  void TearDown() override { engine_.reset(); }

  BootOptions Options() {
    BootOptions o;
    o.dataDir = dataDir_;
    o.assetDir = AssetDir();
    o.config = config_;
    return o;
  }
  void Boot() { Boot(Options()); }
  // A fresh engine on the same device, booted as the game boots one.
  void Boot(const BootOptions& options) {
    engine_.reset();  // before the next one: engines nest as the current engine
    engine_ = BootEngine(options, device_);
  }
  // Orderly restart: the store is saved first.
  void Restart() {
    engine_->ShutdownOrderly();
    Boot();
  }
  Engine& engine() { return *engine_; }
  World& world() { return engine_->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame();
  }
  void Seconds(double s) {
    int frames = static_cast<int>(s * 60 + 0.5);
    Frames(frames);
  }
  std::vector<SceneObject*> Scene(const std::string& json) { return LoadSceneText(*engine_, json, "test-scene"); }
  void LoadScene(const std::string& name) { engine_->scenes().LoadNow(name); }

  GameConfig config_;
  Device device_;
  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace hf::test
