#pragma once
// Makes the backend this build was linked with (platform/desktop/ or
// platform/web/): the one header of a backend that app/ includes.
#include <memory>
#include <string>

#include "platform/surface/surface.h"

namespace hf {

struct SurfaceSettings {
  int width = 1280, height = 720;  // the window's size in pixels (the browser's page sets its own)
  bool vsync = true;
  float safeInset = 0;       // pixels the UI keeps clear of on every side
  float pixelsPerPoint = 0;  // the UI's scale (--ui-scale); 0: the display's
};

// Nothing (and `why` says why) when no surface opens.
std::unique_ptr<Surface> OpenSurface(const SurfaceSettings& settings, std::string& why);

// The window build keeps its surface in a module of its own (huefire-window.so),
// loaded only for a window run; this is the module's entry.
inline constexpr const char* kSurfaceEntry = "hf_open_surface";
using SurfaceEntry = Surface* (*)(const SurfaceSettings*, std::string*);

}  // namespace hf
