/*
 * Reads a dynamically typed value as one particular kind and turns it into text. The accessors
 * return null on a mismatch, and those for objects and components also do so once the target is
 * destroyed. IsAbsentReference builds on them, and ToText asks it first so that its reference
 * cases can dereference freely. The numeric cases are positions in the variant, so reordering its
 * alternatives means renumbering both switches.
 */
#include "platform/core/value.h"

#include <cmath>
#include <cstdio>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace hf {

const ValueList* Value::AsList() const {
  auto* l = std::get_if<std::shared_ptr<ValueList>>(&v);
  return l ? l->get() : nullptr;
}

SceneObject* Value::AsObject() const {
  auto* w = std::get_if<std::weak_ptr<SceneObject>>(&v);
  if (!w) return nullptr;
  auto p = w->lock();
  // The lock ends on return, so the caller gets a plain pointer that keeps nothing alive.
  return (p && !p->IsDestroyed()) ? p.get() : nullptr;
}

Component* Value::AsComponent() const {
  auto* w = std::get_if<std::weak_ptr<Component>>(&v);
  if (!w) return nullptr;
  auto p = w->lock();
  return (p && !p->IsDestroyed()) ? p.get() : nullptr;
}

Reflectable* Value::AsReflectable() const {
  if (auto* c = AsComponent()) return c;
  auto* r = std::get_if<std::shared_ptr<Reflectable>>(&v);
  return r ? r->get() : nullptr;
}

// Booleans do not count as numbers, and `out` is left untouched on failure.
bool Value::AsNumber(double& out) const {
  if (auto* i = AsInt()) return out = *i, true;
  if (auto* f = AsFloat()) return out = *f, true;
  if (auto* e = AsEnum()) return out = e->value, true;
  return false;
}

bool Value::IsAbsentReference() const {
  switch (v.index()) {
    case 0: return true;
    case 8: return AsObject() == nullptr;
    case 9: return AsComponent() == nullptr;
    case 10: return AsReflectable() == nullptr;
    default: return false;
  }
}

std::string FormatFloat(double f) {
  // Whole numbers below 1e15 print without a decimal point or exponent, so 1000000 stays "1000000"
  // where %.6g would give "1e+06". Infinities and NaN fail the test and go to the general format.
  if (std::isfinite(f) && f == std::floor(f) && std::fabs(f) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", f);
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", f);
  return buf;
}

std::string FormatColor(const Color& c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
  return buf;
}

std::string ToText(const Value& value) {
  // An empty value also counts as absent, but has its own word, "none".
  if (value.IsAbsentReference() && value.v.index() != 0) return "absent";
  switch (value.v.index()) {
    case 0: return "none";
    case 1: return *value.AsBool() ? "true" : "false";
    case 2: return std::to_string(*value.AsInt());
    case 3: return FormatFloat(*value.AsFloat());
    case 4: return *value.AsString();
    case 5: return value.AsEnum()->name;
    case 6: return FormatColor(*value.AsColor());
    case 7: {
      auto p = *value.AsVec3();
      return FormatFloat(p.x) + "," + FormatFloat(p.y) + "," + FormatFloat(p.z);
    }
    case 8: return value.AsObject()->Name();
    case 9: return value.AsComponent()->gameObject().Name();
    case 10: return "present";
    case 11: {
      std::string out;
      // Elements are joined by ";" because vectors and colours use commas: two vectors read
      // "1,2,3;4,5,6".
      for (auto& e : *value.AsList()) out += (out.empty() ? "" : ";") + ToText(e);
      return out;
    }
  }
  return "";
}

}  // namespace hf
