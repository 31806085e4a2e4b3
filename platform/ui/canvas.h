#pragma once
// The root of a UI tree. Reference resolution 1920x1080: every rect is in these units.
#include "platform/core/reflection.h"

namespace hf {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
HF_ENUM(CanvasRenderMode, {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1})

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

class Canvas : public Component {
  HF_COMPONENT(Canvas)
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  ObjectRef worldCamera;
};

}  // namespace hf
