#pragma once
#include "app/game_session.h"

namespace hf {

// Plays a short scripted visit headless and prints what each screen shows.
int RunDemo(const SessionOptions& options);

}  // namespace hf
