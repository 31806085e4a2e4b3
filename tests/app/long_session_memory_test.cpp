// A long session stays flat: thirty real matches in a row (the bot against
// level 20's ten enemies, both sides mortal, then back to the main menu) leave
// the main menu's scene no bigger than after the first two (an ad shows after every other one) and the process's
// resident memory within a few MB of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "app/game_session.h"
#include "kit/kit_bot.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/scene/scene_manager.h"
#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

constexpr int kMatches = 30;
constexpr long kMaxGrowthBytes = 4L << 20;

long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST(LongSession, ThirtyMatchesInARowStayFlat) {
  SessionOptions options;
  options.dataDir = FreshDir("long-session");
  options.assetDir = AssetDir();
  GameSession session(options);
  session.StartFirstScene();
  session.RunFrame();
  auto& engine = session.engine();
  size_t objectsAtMost = 0;
  [[maybe_unused]] long residentAfterFirst = 0;
  for (int match = 0; match < kMatches; ++match) {
    auto* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->SelectedGun = game->GunsDataList.front();
    game->SelectedLevel = game->LevelsDataList.at(19);
    engine.scenes().LoadNow("GamePlay");
    KitBot bot(engine, BotPlay::Fight);
    for (int frame = 0; frame < 60 * 90 && !GameManager::Instance()->IsGameEnded; ++frame) {
      bot.Think();
      session.RunFrame();
    }
    engine.scenes().LoadNow("MainMenu");
    for (int frame = 0; frame < 30; ++frame) session.RunFrame();
    size_t objects = engine.world().Objects().size();
    // A full-screen ad comes after every other match, so the first two set the size.
    if (match < 2) objectsAtMost = std::max(objectsAtMost, objects);
    if (match == 0) residentAfterFirst = ResidentBytes();
    if (match >= 2) {
      ASSERT_LE(objects, objectsAtMost) << "after match " << match + 1;
    }
  }
  EXPECT_LE(engine.Get<AudioSystem>().Played().size(), 2 * AudioSystem::kPlayedKept);
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer holds freed memory back: resident memory says nothing here";
#else
  long growth = ResidentBytes() - residentAfterFirst;
  EXPECT_LE(growth, kMaxGrowthBytes) << "resident memory grew " << growth / 1024 << " KiB over " << kMatches - 1
                                     << " matches";
#endif
}

}  // namespace
}  // namespace hf::test
