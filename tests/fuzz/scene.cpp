// Scene files: any text builds its objects or fails with a SceneError, and a
// failed load leaves nothing behind. Fragments may be included from the
// game's own scenes folder.
#include <cstdlib>

#include "app/register_all_types.h"
#include "fuzz/fuzz_scratch.h"
#include "platform/core/device.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

namespace {

struct Game {
  hf::Device device;
  std::unique_ptr<hf::Engine> engine;
  Game() {
    hf::EngineOptions options;
    options.dataDir = hf::fuzz::ScratchDir("scene") / "data";
    options.assetDir = HF_ASSET_DIR;
    hf::RegisterAllTypes();
    engine = std::make_unique<hf::Engine>(options, device);
    hf::LoadSharedAssets(*engine, options.assetDir);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  static Game game;
  World& world = game.engine->world();
  try {
    LoadSceneText(*game.engine, std::string(fuzz::Bytes(data, size)), "fuzz",
                  std::filesystem::path(HF_ASSET_DIR) / "scenes");
  } catch (const SceneError&) {
    if (!world.Objects().empty()) std::abort();
    return 0;
  }
  for (SceneObject* object : world.Objects()) world.Destroy(object);
  world.FlushDestroyed();
  return 0;
}
