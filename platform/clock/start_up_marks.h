#pragma once
// For the start-up benchmark (scripts/bench.sh): with HF_REPORT_FIRST_PICTURE
// set, each step on the way to the first picture writes the wall clock it ended
// at to stderr ("huefire: <step> at <ns> ns"), for the caller to compare with the
// moment it started the game. Without it a mark costs one branch.
namespace hf {

void MarkStartUp(const char* step);

}  // namespace hf
