#pragma once
// Class.Field chains: GameManager.SelectedLevel.Name, MainMenu.Levels[2].interactable.
// The class's live instance is its first live component in the world (inactive
// objects included); a known class with none, or a reference to nothing, reads absent.
#include <string>
#include <vector>

#include "app/driver/driver_reading.h"

namespace hf {

class Engine;
class Reflectable;
struct FieldInfo;

struct PathStep {
  std::string member;  // empty for an index step
  size_t index = 0;
};

struct ObjectPath {
  std::string className;
  std::vector<PathStep> steps;  // at least one; the first is a member
  std::string text;
};

// Syntax only; classes and fields are looked up when the path is read.
bool ParseObjectPath(const std::string& text, ObjectPath& out, std::string& error);
bool LooksLikeObjectPath(const std::string& text);

Reading ReadObjectPath(Engine& engine, const ObjectPath& path);

// The owner and field that the path's last step names, for `set`.
struct FieldTarget {
  Reflectable* owner = nullptr;
  const FieldInfo* field = nullptr;
  std::string error;
};
FieldTarget ResolveFieldTarget(Engine& engine, const ObjectPath& path);

}  // namespace hf
