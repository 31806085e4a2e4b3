/*
 * Builds the canvases, rectangles, images and labels of the test ads as scene objects. A canvas is
 * the root, elements are created under a parent with their anchors, size and offset, and images
 * and labels are then added to an element that exists.
 */
#include "platform/ads/ad_ui_parts.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

SceneObject* MakeAdCanvas(World& world, const std::string& name, int sortingOrder) {
  auto* root = world.CreateObject(name);
  root->MarkSurviveSceneLoads();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  return root;
}

SceneObject* MakeUiElement(SceneObject& parent, const std::string& name, const UiPlacement& placement) {
  auto* object = parent.world().CreateObject(name, &parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = Vec3(placement.anchorMin, 0);
  rect->anchorMax = Vec3(placement.anchorMax, 0);
  rect->size = Vec3(placement.size, 0);
  object->transform().localPosition = Vec3(placement.offset, 0);
  return object;
}

SceneObject* MakeStretchedElement(SceneObject& parent, const std::string& name) {
  // The anchors sit at opposite corners of the parent, so the extent comes from them and the size
  // stays zero.
  return MakeUiElement(parent, name, UiPlacement{{0, 0}, {1, 1}, {0, 0}, {0, 0}});
}

void AddImage(SceneObject& object, Color color) { object.AddComponent<Image>()->color = color; }

// The text goes on a child of its own, so one object can carry both an image and a label, as the
// close button does.
void AddLabel(SceneObject& object, const std::string& text, int fontSize) {
  auto* label = MakeStretchedElement(object, "Label")->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
}

}  // namespace hf
