#pragma once

#include "tools/make_sounds/synth.h"

// The game's own sound effects and music, made from notes only (no random
// source), so every run writes the same bytes.
namespace hf::sounds {

Signal ButtonClick();     // a soft tick, 40 ms
Signal Success();         // a rising major arpeggio, 0.8 s
Signal Failure();         // three falling tones, the last sliding down, 0.9 s
Signal BackgroundLoop();  // four bars of pad, bass and arpeggio, 8 s, loops seamlessly

}  // namespace hf::sounds
