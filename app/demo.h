#pragma once
#include "app/game_session.h"

namespace hf {

// What `huefire` does with no script: plays the asset folder's demo.script
// headless, whose `show` lines print what each screen shows.
int RunDemo(const SessionOptions& options);

}  // namespace hf
