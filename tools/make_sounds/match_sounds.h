#pragma once

#include "tools/make_sounds/synth.h"

// The match's effects: a shot for each gun (and the default marker), the
// enemies' shots, paintballs landing, being hit, reloading, footsteps, a kill
// and the low-health warning.
namespace hf::sounds {

Signal ShotMarker();   // a light pop
Signal ShotGun1();     // a crisp pop
Signal ShotGun2();     // a short, snappy tick for the fast gun
Signal ShotGun3();     // a long, bright crack
Signal ShotGun4();     // a deep, heavy thump
Signal EnemyShot();    // a duller pop, heard from across the arena
Signal SurfaceHit();   // a wet splat
Signal EnemyHit();     // a splat with a bright ding on top
Signal PlayerHit();    // a low thud
Signal Reload();       // a rattle between two clacks
Signal EmptyClick();   // a dry click
Signal Footstep();     // a soft scuff
Signal KillConfirm();  // two quick rising chimes: an enemy is down
Signal LowHealth();    // a low double heartbeat

}  // namespace hf::sounds
