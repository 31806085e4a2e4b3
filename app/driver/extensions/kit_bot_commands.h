#pragma once
// The bot match lines of the kit command (app/driver/extensions/kit_commands.cpp):
//   kit bot fight SECONDS   a scripted player fights the active level by the player's rules
//   kit bot unarmed SECONDS the scripted player walks at the enemies and never fires
// Each runs frames until SECONDS pass or the match is decided (the player out,
// no enemy left, or the game stopped). While it runs, a watch records for
//   kit.bot.slowest-engagement   the most seconds any enemy took from first seeing the player to its first shot
//   kit.bot.longest-still-silent the most seconds any living enemy stood still without firing while it saw the player
//   kit.bot.enemies-engaged      how many enemies saw the player
#include <string>

#include "app/driver/driver_extensions.h"

namespace hf {

std::string CheckKitBot(const DriverArgs& args);
std::string RunKitBot(DriverContext& ctx, const DriverArgs& args);

}  // namespace hf
