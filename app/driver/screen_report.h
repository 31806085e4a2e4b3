#pragma once
// What the screen shows, in words, so that a person can follow a run: the
// active scene, then for each active canvas in draw order its visible texts
// and buttons (with the handlers they are bound to).
#include <string>

namespace hf {

class Engine;

std::string DescribeScreen(Engine& engine);

}  // namespace hf
