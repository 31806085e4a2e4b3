#pragma once
// A layer of its own for the 3D under the UI's, where the surface has one: the
// phone build's page draws the 3D into a small canvas that the browser's
// compositor stretches to the screen, so no pass of ours touches every one of
// the screen's pixels for it. It has its own GL context.
#include "platform/render/quality_preset.h"

namespace hf {

class SceneLayer {
 public:
  virtual ~SceneLayer() = default;
  // Makes the 3D's context current, its picture `size` device pixels ({0, 0}: as it is).
  virtual void Enter(PixelSize size) = 0;
  // Makes the UI's context current again.
  virtual void Leave() = 0;
};

}  // namespace hf
