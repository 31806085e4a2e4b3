#pragma once
// A dynamically typed value: what reflection reads from and writes to fields,
// what scene files and the automation driver speak.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/types.h"

namespace hf {

class SceneObject;
class Component;
class Reflectable;

struct EnumValue {
  int value = 0;
  std::string name;
};

struct Value;
using ValueList = std::vector<Value>;

struct Value {
  // Order matters: index() is the kind.
  std::variant<std::monostate, bool, int, float, std::string, EnumValue, Color, Vec3, std::weak_ptr<SceneObject>,
               std::weak_ptr<Component>, std::shared_ptr<Reflectable>, std::shared_ptr<ValueList>>
      v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(i) {}
  Value(float f) : v(f) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(EnumValue e) : v(std::move(e)) {}
  Value(Color c) : v(c) {}
  Value(Vec3 p) : v(p) {}
  Value(std::weak_ptr<SceneObject> o) : v(std::move(o)) {}
  Value(std::weak_ptr<Component> c) : v(std::move(c)) {}
  Value(std::shared_ptr<Reflectable> r) : v(std::move(r)) {}
  Value(ValueList l) : v(std::make_shared<ValueList>(std::move(l))) {}

  bool IsNone() const { return v.index() == 0; }
  const bool* AsBool() const { return std::get_if<bool>(&v); }
  const int* AsInt() const { return std::get_if<int>(&v); }
  const float* AsFloat() const { return std::get_if<float>(&v); }
  const std::string* AsString() const { return std::get_if<std::string>(&v); }
  const EnumValue* AsEnum() const { return std::get_if<EnumValue>(&v); }
  const Color* AsColor() const { return std::get_if<Color>(&v); }
  const Vec3* AsVec3() const { return std::get_if<Vec3>(&v); }
  const ValueList* AsList() const;
  // Live targets only: a destroyed object or component reads as null.
  SceneObject* AsObject() const;
  Component* AsComponent() const;
  Reflectable* AsReflectable() const;
  // Numbers of any kind, for comparisons.
  bool AsNumber(double& out) const;
  // True when the value refers to something (object, component, record) that no longer exists or never did.
  bool IsAbsentReference() const;
};

// Text form used by the driver and by log lines: numbers plainly, colours as "r,g,b,a" with three decimals.
std::string ToText(const Value& value);
std::string FormatFloat(double f);
std::string FormatColor(const Color& c);

}  // namespace hf
