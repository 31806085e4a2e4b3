#pragma once
// The entry point of the window module (app/window/window_run.cpp), which the
// game loads with dlopen for a window run (app/window_main.cpp).
#include <string>

#include "app/window_main.h"

namespace hf {

// What the entry returns when no window could open; `why` then says why.
inline constexpr int kNoWindow = -1;
inline constexpr const char* kWindowEntry = "hf_window_run";
using WindowEntry = int (*)(const SessionOptions*, const WindowOptions*, std::string*);

}  // namespace hf
