#pragma once
// Small builders for the UI the test ad network puts on screen.
#include <string>

#include "platform/core/types.h"

namespace hf {

class SceneObject;
class World;

// Draw orders above every canvas of the game: banners over the scene, full-screen ads over everything.
constexpr int kBannerSortingOrder = 32000;
constexpr int kFullScreenAdSortingOrder = 32767;

// A root overlay canvas that survives scene loads.
SceneObject* MakeAdCanvas(World& world, const std::string& name, int sortingOrder);

struct UiPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 size{100, 100};
  Vec2 offset{0, 0};
};
SceneObject* MakeUiElement(SceneObject& parent, const std::string& name, const UiPlacement& placement);
// Fills the parent.
SceneObject* MakeStretchedElement(SceneObject& parent, const std::string& name);

void AddImage(SceneObject& object, Color color);
void AddLabel(SceneObject& object, const std::string& text, int fontSize);

}  // namespace hf
