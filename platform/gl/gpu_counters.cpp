/*
 * Keeps one running tally per thread, which the Count functions add to until StartGpuCount clears
 * it.
 */
#include "platform/gl/gpu_counters.h"

namespace hf {

namespace {
struct Counting {
  GpuCounters counts;
  unsigned program = 0, texture = 0;
};
thread_local Counting counting;
}  // namespace

// Forgets the last program and texture too, so the first nonzero id of each count is a switch even
// if it was already bound.
void StartGpuCount() { counting = {}; }
const GpuCounters& GpuCount() { return counting.counts; }
void CountDraw(int64_t triangles) {
  ++counting.counts.drawCalls;
  counting.counts.triangles += triangles;
}
void CountPixels(int64_t pixels) { counting.counts.pixelsShaded += pixels; }
void CountProgram(unsigned id) {
  if (id != counting.program) ++counting.counts.programSwitches, counting.program = id;
}
void CountTexture(unsigned id) {
  if (id != counting.texture) ++counting.counts.textureSwitches, counting.texture = id;
}

}  // namespace hf
