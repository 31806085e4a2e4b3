#pragma once
// Properties of a scene object or UI element, read from whichever of its
// components carries them: .text .fillAmount .activeSelf .activeInHierarchy
// .interactable .enabled .color .localPosition .localScale .name
#include <string>
#include <vector>

#include "app/driver/driver_reading.h"

namespace hf {

class SceneObject;
class Component;

const std::vector<std::string>& ObjectPropertyNames();
bool IsObjectProperty(const std::string& name);
// `preferred` is the component the chain arrived at: it answers first when it carries the property.
Reading ReadObjectProperty(SceneObject& object, Component* preferred, const std::string& name);

}  // namespace hf
