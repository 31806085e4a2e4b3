#pragma once
// The reflection table: each reflected class lists its fields (name, type,
// declaration order) and its named operations once. Scene files, delayed
// calls, routines started by name and the automation driver all go through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace hf {

class Component;
class Routine;

enum class FieldKind { Bool, Int, Float, String, Enum, Colour, Vector, Object, ComponentRef, Asset, List };

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  const std::string* NameOf(int v) const;
  const int* ValueOf(const std::string& n) const;
};

struct FieldType {
  FieldType() = default;
  FieldType(FieldKind k, std::string t = {}) : kind(k), target(std::move(t)) {}
  FieldKind kind = FieldKind::Int;
  std::string target;                  // class of a component or asset reference
  const EnumInfo* enumInfo = nullptr;  // for enums
  std::shared_ptr<FieldType> element;  // for lists
  std::string Describe() const;
};

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<Value(Reflectable&)> get;
  // Returns an empty string on success, otherwise what was wrong.
  std::function<std::string(Reflectable&, const Value&)> set;
};

struct MethodInfo {
  std::string name;
  std::vector<FieldKind> params;
  // Arguments arrive as text (scene bindings, driver lines); the result is none for void operations.
  std::function<Value(Reflectable&, const std::vector<std::string>&)> invoke;
  // Set for operations that create a timed routine; such operations can be started by name.
  std::function<Routine(Reflectable&)> makeRoutine;
};

class TypeInfo {
 public:
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::shared_ptr<Component>()> factory;       // components only
  std::function<std::shared_ptr<Reflectable>()> makeRecord;  // records and assets only

  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
  std::string FieldNames() const;
  std::string MethodNames() const;

  // What this class is known to be or not (ComponentIs): keyed by a tag per C++ type.
  const bool* KnownKind(const void* tag) const {
    for (auto& [t, is] : kinds_)
      if (t == tag) return &is;
    return nullptr;
  }
  void LearnKind(const void* tag, bool is) const { kinds_.emplace_back(tag, is); }

 private:
  mutable std::vector<std::pair<const void*, bool>> kinds_;
};

// Every reflected class registers here at start-up.
class TypeRegistry {
 public:
  static TypeRegistry& Get();
  void Add(const TypeInfo* type);
  const TypeInfo* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, const TypeInfo*> types_;
};

// Closest names, for error messages ("unknown field X; did you mean Y").
std::string NearestNames(const std::string& wanted, const std::vector<std::string>& candidates);

}  // namespace hf
