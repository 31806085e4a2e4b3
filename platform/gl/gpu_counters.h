#pragma once
// What one picture asks of the GPU, counted where the GL calls are made, the
// same in both builds: draw calls, triangles, program and texture switches and
// pixels shaded (each layer's size: the 3D at its render size times its
// samples, its stretch into the window, every UI quad). GL is used from one
// thread, so the counts are that thread's; DesktopRenderer starts them afresh
// for each picture and keeps the last picture's.
#include <cstdint>

namespace hf {

struct GpuCounters {
  int64_t drawCalls = 0;
  int64_t triangles = 0;
  int64_t programSwitches = 0;
  int64_t textureSwitches = 0;
  int64_t pixelsShaded = 0;
};

void StartGpuCount();
const GpuCounters& GpuCount();
void CountDraw(int64_t triangles);
void CountPixels(int64_t pixels);
// Counted when the program or texture differs from the last one used.
void CountProgram(unsigned id);
void CountTexture(unsigned id);

}  // namespace hf
