#pragma once
// The gun the level hands the player. The shop only lets the player leave on
// an unlocked gun, but the level does not rely on that: a locked gun never
// reaches the player's hands.
#include <memory>

#include "state/game_manager.h"

namespace hf {

// The shop's gun when it is unlocked; for a locked one the stored selection
// when that is unlocked, else the first gun. None when no gun was chosen.
std::shared_ptr<GunItem> GunToEquip(const GameManager& game);

}  // namespace hf
