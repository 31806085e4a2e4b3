/*
 * Plays a scripted match inside one script line and keeps its measurements for later lines to
 * read. The argument check runs at parse time, so the run trusts its arguments. The run steps bot,
 * game frame and watch in turn, then copies the watch's figures into a record held by the engine,
 * which the kit.bot expressions read.
 */
#include "app/driver/extensions/kit_bot_commands.h"

#include <cmath>

#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_bot.h"
#include "kit/match_watch.h"

namespace hf {

namespace {

// The error text in CheckKitBot spells this limit out as 3600, so change both together.
constexpr double kLongestBotSeconds = 3600;

// What the last bot match saw, for the expressions.
struct BotMatchRecord : Service {
  // Until a match has finished, the expressions read the starting values below: zeros, and -1 for
  // the first enemy shot.
  explicit BotMatchRecord(Engine&) {}
  double slowestEngagement = 0;
  double longestStillAndSilent = 0;
  int enemiesEngaged = 0;
  double closestSpacing = 0, meanSpacing = 0, approachSpread = 0, firstEnemyShot = -1;
  int approachDirections = 0;
};

// An arena with no enemies counts as decided, since the loop finds none alive. A zero time scale
// also ends the match.
bool MatchDecided(Engine& engine) {
  auto& arena = engine.Get<KitArena>();
  auto* player = arena.Player();
  if (!player || player->IsDead() || engine.clock().TimeScale() == 0) return true;
  for (auto* enemy : arena.Enemies())
    if (!enemy->IsDead()) return false;
  return true;
}

Reading ReadRecord(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  auto& record = ctx.engine().Get<BotMatchRecord>();
  if (head == "kit.bot.slowest-engagement") return Reading::Of(static_cast<float>(record.slowestEngagement));
  if (head == "kit.bot.longest-still-silent") return Reading::Of(static_cast<float>(record.longestStillAndSilent));
  if (head == "kit.bot.enemies-engaged") return Reading::Of(record.enemiesEngaged);
  if (head == "kit.bot.closest-spacing") return Reading::Of(static_cast<float>(record.closestSpacing));
  if (head == "kit.bot.mean-spacing") return Reading::Of(static_cast<float>(record.meanSpacing));
  if (head == "kit.bot.approach-directions") return Reading::Of(record.approachDirections);
  if (head == "kit.bot.approach-spread") return Reading::Of(static_cast<float>(record.approachSpread));
  if (head == "kit.bot.first-enemy-shot") return Reading::Of(static_cast<float>(record.firstEnemyShot));
  // Reached by a bare kit.bot as well as by an unknown suffix, as the prefix matches both.
  return Reading::Fail(
      "kit.bot takes .slowest-engagement, .longest-still-silent, .enemies-engaged, .closest-spacing, "
      ".mean-spacing, .approach-directions, .approach-spread or .first-enemy-shot");
}

}  // namespace

void RegisterKitBotCommandsExtension() { RegisterDriverExpression("kit.bot", ReadRecord); }

std::string CheckKitBot(const DriverArgs& args) {
  if (args.size() != 3 || (args[1] != "fight" && args[1] != "unarmed" && args[1] != "still"))
    return "bot takes fight|unarmed|still SECONDS";
  double seconds = 0;
  // NaN would pass both range comparisons, so the finite test has to stay.
  if (!ParseNumber(args[2], seconds) || !std::isfinite(seconds) || seconds <= 0 || seconds > kLongestBotSeconds)
    return "bot takes SECONDS above 0 and up to 3600";
  return "";
}

std::string RunKitBot(DriverContext& ctx, const DriverArgs& args) {
  auto& engine = ctx.engine();
  // Returning here leaves the previous match's record untouched.
  if (!engine.Get<KitArena>().Player()) return "no active player rig";
  double seconds = 0;
  ParseNumber(args[2], seconds);
  BotPlay play = args[1] == "fight" ? BotPlay::Fight : args[1] == "unarmed" ? BotPlay::Unarmed : BotPlay::Still;
  KitBot bot(engine, play);
  MatchWatch watch(engine);
  // With a step of 0.02, 1.5 seconds gives 75 frames. Less than half a step rounds to none, yet
  // the record is still overwritten.
  long frames = std::lround(seconds / engine.clock().Step());
  for (long i = 0; i < frames && !MatchDecided(engine); ++i) {
    // The bot decides before the frame that plays its decision, and the watch looks at the result
    // afterwards.
    bot.Think();
    ctx.RunFrame();
    watch.Observe();
  }
  bot.Release();
  auto& record = engine.Get<BotMatchRecord>();
  record.slowestEngagement = watch.SlowestEngagement();
  record.longestStillAndSilent = watch.LongestStillAndSilent();
  record.enemiesEngaged = watch.EnemiesThatSawThePlayer();
  record.closestSpacing = watch.ClosestSpacing();
  record.meanSpacing = watch.MeanSpacing();
  record.approachDirections = watch.ApproachDirections();
  record.approachSpread = watch.ApproachSpread();
  record.firstEnemyShot = watch.FirstEnemyShot();
  return "";
}

}  // namespace hf
