#pragma once
// The page's one game, which the browser keeps calling after main() returned.
namespace hf {

class GameLoop;

// Null until main() has made it.
GameLoop* PageLoop();

}  // namespace hf
