/*
 * Converts JSON into engine values as the declared field type demands. JsonToValue chooses the
 * case by kind, calls itself for list elements and passes vectors, colours and object references
 * to helpers. References and assets are looked up through the engine in the context, so what they
 * name must exist before the conversion runs. `out` is assigned only after all checks have passed,
 * so a failed conversion leaves it untouched.
 */
#include "platform/scene/scene_values.h"

#include <cstdint>
#include <cstdio>

#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"

namespace hf {

using json = nlohmann::json;

std::string JsonToVec3(const json& j, Value& out) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return "expected [x, y] or [x, y, z]";
  for (auto& e : j)
    if (!e.is_number()) return "expected numbers in the vector";
  out = Value(Vec3(j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f));
  return "";
}

std::string JsonToColor(const json& j, Value& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is tested as well because %02x also accepts a single digit: "#ffcc0" would
    // otherwise parse as ff, cc, 0. "#ffcc00" gives 255, 204, 0, stored as 1.0, 0.8, 0.0, and
    // alpha stays at 255, which becomes 1.0.
    bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
              (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
    if (!ok) return "expected a colour like \"#ffcc00\"";
    out = Value(Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                      static_cast<float>(a) / 255.0f});
    return "";
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return "expected [r, g, b] or [r, g, b, a]";
  for (auto& e : j)
    if (!e.is_number()) return "expected numbers in the colour";
  out = Value(Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f});
  return "";
}

SceneObject* ResolveObjectPath(const std::string& path, const SceneValueContext& ctx) {
  if (path == ".") return ctx.self;
  // rfind with position 0 is a prefix test. "./Child" looks up "Child" below self; without a self
  // the result is null, which ObjectValue reports as a path not found.
  if (path.rfind("./", 0) == 0) return ctx.self ? ctx.self->FindChild(path.substr(2)) : nullptr;
  return ctx.engine.world().FindByPath(path);
}

namespace {

std::string ObjectValue(const json& j, const FieldType& type, const SceneValueContext& ctx, Value& out) {
  // The comma expression assigns `out` first and then yields the empty string that means success;
  // the cases below use the same form. A JSON null thus clears the reference instead of failing.
  if (j.is_null()) return out = Value(), "";
  if (!j.is_string()) return "expected an object path";
  auto* obj = ResolveObjectPath(j.get<std::string>(), ctx);
  if (!obj) return "path \"" + j.get<std::string>() + "\" not found";
  if (type.kind == FieldKind::Object) return out = Value(obj->weak_from_this()), "";
  auto* c = obj->GetComponent(type.target);
  if (!c) return "object " + obj->Path() + " has no " + type.target;
  out = Value(c->weak_from_this());
  return "";
}

}  // namespace

std::string JsonToValue(const json& j, const FieldType& type, const SceneValueContext& ctx, Value& out) {
  switch (type.kind) {
    case FieldKind::Bool:
      if (!j.is_boolean()) return "expected true or false";
      return out = Value(j.get<bool>()), "";
    case FieldKind::Int:
      // The unsigned test catches numbers too big for int64_t: 18446744073709551615 would convert
      // to -1 and pass the signed range check. A number written as 2.0 is refused too, since the
      // parser holds it as a float.
      if (!j.is_number_integer() || j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX ||
          (j.is_number_unsigned() && j.get<uint64_t>() > INT32_MAX))
        return "expected a whole number";
      return out = Value(j.get<int>()), "";
    case FieldKind::Float:
      if (!j.is_number()) return "expected a number";
      return out = Value(j.get<float>()), "";
    case FieldKind::String:
      if (!j.is_string()) return "expected text";
      return out = Value(j.get<std::string>()), "";
    case FieldKind::Enum: {
      if (j.is_number_integer()) return out = Value(j.get<int>()), "";
      if (j.is_string() && type.enumInfo && type.enumInfo->ValueOf(j.get<std::string>()))
        return out = Value(EnumValue{*type.enumInfo->ValueOf(j.get<std::string>()), j.get<std::string>()}), "";
      std::string names;
      if (type.enumInfo)
        for (auto& [n, v] : type.enumInfo->values) names += (names.empty() ? "" : ", ") + n;
      return "expected one of " + names;
    }
    case FieldKind::Colour: return JsonToColor(j, out);
    case FieldKind::Vector: return JsonToVec3(j, out);
    case FieldKind::Object:
    case FieldKind::ComponentRef: return ObjectValue(j, type, ctx, out);
    case FieldKind::Asset: {
      if (j.is_null()) return out = Value(), "";
      if (!j.is_string()) return "expected the name of a " + type.target;
      auto asset = ctx.engine.assets().Find(type.target, j.get<std::string>());
      if (!asset) return "no " + type.target + " named \"" + j.get<std::string>() + "\"";
      return out = Value(asset), "";
    }
    case FieldKind::List: {
      if (!j.is_array()) return "expected a list";
      ValueList items;
      for (size_t i = 0; i < j.size(); ++i) {
        Value v;
        auto err = JsonToValue(j[i], *type.element, ctx, v);
        // Each list level puts its index in front, so an error two lists deep reads like "[1]:
        // [2]: expected a number".
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
        items.push_back(std::move(v));
      }
      return out = Value(std::move(items)), "";
    }
  }
  return "unsupported field type";
}

}  // namespace hf
