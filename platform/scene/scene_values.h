#pragma once
// Field values as scene files write them: numbers, text, colours ([r,g,b,a] or
// "#rrggbb"), vectors ([x,y] or [x,y,z]), enum names, object paths
// ("Canvas/MainPanel", "." for the object itself, "./Child" below it) and asset names.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/type_info.h"

namespace hf {

class Engine;
class SceneObject;

struct SceneValueContext {
  Engine& engine;
  SceneObject* self;
};

// Each returns an empty string on success, else what is wrong.
std::string JsonToValue(const nlohmann::json& j, const FieldType& type, const SceneValueContext& ctx, Value& out);
std::string JsonToVec3(const nlohmann::json& j, Value& out);
std::string JsonToColor(const nlohmann::json& j, Value& out);
SceneObject* ResolveObjectPath(const std::string& path, const SceneValueContext& ctx);

}  // namespace hf
