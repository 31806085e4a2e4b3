// A whole, checksummed store holding anything under every key the game reads (any type,
// any value), then the real game started on it: the loading screen, the main menu (with
// its daily rewards, shops and settings), and a level. Bad stored values are clamped or
// ignored; nothing may crash or reach undefined behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/register_all_types.h"
#include "fuzz/fuzz_scratch.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/store_format.h"
#include "platform/store/store_slots.h"
#include "state/data_provider.h"
#include "state/game_manager.h"
#include "state/game_utils.h"
#include "state/look_settings.h"

namespace {

// Turns one fuzz input into a set of stored values, writes them as a valid slot file, and runs a
// game session over it through the menu and into a level. The key list is built once per process
// and walked in the same order for each input, so reordering it changes what saved corpus inputs
// mean. Values are drawn first and the level choice last, all from one provider. The folder is
// emptied before each input, so nothing stored by one run reaches the next.
std::vector<std::string> GameKeys() {
  using hf::GameUtils;
  std::vector<std::string> keys = {GameUtils::TAG_CURRENCY,
                                   GameUtils::SELECTED_GUN,
                                   GameUtils::SELECTED_PAINT,
                                   GameUtils::TOTAL_GAME_OVERS,
                                   GameUtils::PLAYED_LEVELS,
                                   GameUtils::TOTAL_TIME_IN_GAME,
                                   GameUtils::TOTAL_GUNS,
                                   GameUtils::TOTAL_PAINTBALLS,
                                   GameUtils::PLAYER_CONTROL,
                                   GameUtils::SOUND_VOLUME,
                                   GameUtils::QUALITY_LEVEL,
                                   "IsAdRemoved",
                                   "IsPrivacyPolicyAccepted",
                                   "Gdpr",
                                   "PrivacyLink",
                                   "LastRewardTime",
                                   "LastReward",
                                   "DebugTime",
                                   hf::kMouseLookSpeedKey,
                                   hf::kTouchLookSpeedKey,
                                   hf::kMouseInvertYKey,
                                   hf::kTouchInvertYKey};
  // Lock keys are derived from item names, so new guns, paints and levels are covered without
  // editing the list above.
  for (const auto& gun : hf::DataProvider::GetVehiclesDataList()) keys.push_back(hf::LockKeyOf(gun->Name));
  for (const auto& paint : hf::DataProvider::GetPaintsDataList()) keys.push_back(hf::LockKeyOf(paint->Name));
  for (const auto& level : hf::DataProvider::GetLevelsDataList()) keys.push_back(hf::LockKeyOf(level->Name));
  return keys;
}

hf::PrefValue AnyValue(FuzzedDataProvider& input, int type) {
  hf::PrefValue v;
  switch (type) {
    // Leaves the type at PrefValue's default, while the other cases set theirs.
    case 1: v.i = input.ConsumeIntegral<int32_t>(); break;
    case 2:
      v.type = hf::PrefType::Float;
      v.f = input.ConsumeFloatingPoint<float>();
      break;
    default:
      v.type = hf::PrefType::String;
      v.s = input.ConsumeRandomLengthString(64);
      break;
  }
  return v;
}

void RunFrames(hf::GameSession& game, int n) {
  for (int i = 0; i < n; ++i) game.RunFrame();
}

}  // namespace

// The slot file has to be written before the session is constructed on its folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> keys = GameKeys();
  static const std::filesystem::path root = hf::fuzz::ScratchDir("store-values");
  // The comma expression runs the registration once per process, on the first input.
  static const bool registered = (hf::RegisterAllTypes(), true);
  (void)registered;
  FuzzedDataProvider input(data, size);
  hf::store::PrefMap values;
  for (const std::string& key : keys) {
    // 1 is an integer, 2 a float and 3 a string. Once the input runs out this gives 0, so short
    // inputs leave the later keys missing.
    int type = input.ConsumeIntegralInRange(0, 3);  // 0: missing
    if (type != 0) values[key] = AnyValue(input, type);
  }
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data");
  // Only this slot exists when the session starts, so there is no second one to fall back on.
  hf::fuzz::WriteFile(root / "data" / std::string(hf::store::kSlotNames[0]), hf::store::EncodeStore(values, 1));

  hf::SessionOptions options;
  options.dataDir = root / "data";
  options.assetDir = HF_ASSET_DIR;
  options.saveWriting = hf::SaveWriting::OnMainThread;
  // The 3, 5 and 5 frames below then make 1.3 seconds in total.
  options.stepSeconds = 0.1;  // whole seconds of the menus in a few frames
  hf::GameSession game(options);
  RunFrames(game, 3);
  game.engine().scenes().LoadNow("MainMenu");
  RunFrames(game, 5);
  if (auto* manager = hf::GameManager::Instance()) {
    // Without this check, size() - 1 on an empty list would wrap round to a huge upper bound.
    if (!manager->LevelsDataList.empty()) {
      size_t level = input.ConsumeIntegralInRange<size_t>(0, manager->LevelsDataList.size() - 1);
      // Set before GamePlay loads, so the level scene starts with this choice.
      manager->SelectedLevel = manager->LevelsDataList[level];
    }
  }
  game.engine().scenes().LoadNow("GamePlay");
  RunFrames(game, 5);
  game.Shutdown();
  return 0;
}
