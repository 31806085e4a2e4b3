/*
 * Answers a fixed set of property names for a scene object by finding a component that carries the
 * value. ReadObjectProperty takes names such as activeSelf and localPosition from the object
 * itself and sends the rest through Carrier or GraphicOf, which try the preferred component before
 * searching the object. When no carrier is found, Missing builds an error that names the object
 * and the kind of component needed.
 */
#include "app/driver/object_properties.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/render/scene_3d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

namespace {

template <class T>
T* Carrier(SceneObject& object, Component* preferred) {
  // dynamic_cast of a null pointer gives null, so a caller with no preferred component falls
  // through to the search.
  if (auto* p = dynamic_cast<T*>(preferred)) return p;
  return object.GetComponent<T>();
}

// Images answer .color and .enabled before other graphics: a button's picture, not its label.
Graphic* GraphicOf(SceneObject& object, Component* preferred) {
  // A preferred Text therefore answers with its own colour even when the object also has an Image.
  if (auto* g = dynamic_cast<Graphic*>(preferred)) return g;
  if (auto* image = object.GetComponent<Image>()) return image;
  return object.GetComponent<Graphic>();
}

Reading Missing(SceneObject& object, const char* carrier, const std::string& name) {
  return Reading::Fail("object " + object.Path() + " has no " + carrier + " to read ." + name + " from");
}

Reading ColorOf(SceneObject& object, Component* preferred) {
  if (auto* g = GraphicOf(object, preferred)) return Reading::Of(g->color);
  // The mesh is tried only when there is no graphic, and one without a material counts as having
  // no colour.
  if (auto* mesh = Carrier<MeshRenderer>(object, preferred); mesh && mesh->material)
    return Reading::Of(mesh->material->color());
  return Missing(object, "image, text or material", "color");
}

}  // namespace

// This list and the branches of ReadObjectProperty must change together: a name only listed here
// would pass IsObjectProperty and then fail as unknown.
const std::vector<std::string>& ObjectPropertyNames() {
  static const std::vector<std::string> names{"text",         "fillAmount", "activeSelf", "activeInHierarchy",
                                              "interactable", "enabled",    "color",      "localPosition",
                                              "localScale",   "name"};
  return names;
}

bool IsObjectProperty(const std::string& name) {
  auto& n = ObjectPropertyNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

Reading ReadObjectProperty(SceneObject& object, Component* preferred, const std::string& name) {
  if (name == "name") return Reading::Of(object.Name());
  if (name == "activeSelf") return Reading::Of(object.ActiveSelf());
  if (name == "activeInHierarchy") return Reading::Of(object.ActiveInHierarchy());
  if (name == "localPosition") return Reading::Of(object.transform().localPosition);
  if (name == "localScale") return Reading::Of(object.transform().localScale);
  if (name == "color") return ColorOf(object, preferred);
  if (name == "text") {
    auto* t = Carrier<Text>(object, preferred);
    return t ? Reading::Of(t->text) : Missing(object, "text", name);
  }
  if (name == "fillAmount") {
    auto* i = Carrier<Image>(object, preferred);
    return i ? Reading::Of(i->fillAmount()) : Missing(object, "image", name);
  }
  if (name == "interactable") {
    auto* b = Carrier<Button>(object, preferred);
    return b ? Reading::Of(b->interactable) : Missing(object, "button", name);
  }
  if (name == "enabled") {
    // Reports the graphic's state; a preferred component that is not a Graphic is passed over in
    // favour of the object's image or other graphic.
    auto* g = GraphicOf(object, preferred);
    return g ? Reading::Of(g->enabled()) : Missing(object, "image", name);
  }
  return Reading::Fail("unknown property ." + name);
}

}  // namespace hf
