/*
 * Parses Class.Field chains and follows them through live objects, either to read a value or to
 * find the field that a `set` writes. ParseObjectPath checks syntax only; ReadObjectPath and
 * ResolveFieldTarget later look up the class, take a starting value from StartValue and let Walk
 * apply the steps one by one. An empty Value stands for "absent" along the way, which is kept
 * apart from an error: a missing instance reads as absent, a misspelt name fails.
 */
#include "app/driver/object_path.h"

#include <cctype>

#include "app/driver/member_read.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {

// The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Returns the index just past the name; a result equal to `at` means there was no name there.
size_t ReadName(const std::string& t, size_t at) {
  while (at < t.size() && IsNameChar(t[at])) ++at;
  return at;
}

std::string Near(const std::string& wanted, const std::vector<std::string>& names) {
  auto n = NearestNames(wanted, names);
  return n.empty() ? "" : " (did you mean " + n + "?)";
}

Component* LiveInstance(Engine& engine, const std::string& className) {
  return engine.world().FindComponent(className, true);
}

const TypeInfo* FindClass(const ObjectPath& path, std::string& error) {
  const TypeInfo* type = TypeRegistry::Get().Find(path.className);
  if (!type) error = "unknown class \"" + path.className + "\"" + Near(path.className, TypeRegistry::Get().Names());
  return type;
}

// Needs at least one step, which ParseObjectPath guarantees by insisting on a '.' after the class
// name.
bool IsInstanceStep(const ObjectPath& path) { return path.steps.front().member == "Instance"; }

// The value the path starts from: the live instance, or none when there is none.
Reading StartValue(Engine& engine, const ObjectPath& path, const TypeInfo& type, size_t& next) {
  Component* live = LiveInstance(engine, path.className);
  next = 0;
  if (IsInstanceStep(path)) {
    next = 1;
    return Reading::Of(live ? Value(live->weak_from_this()) : Value());
  }
  if (!live) {
    // Nothing to read, but a misspelt field is still an error.
    auto err = CheckMemberOfType(type, path.steps.front().member);
    return err.empty() ? Reading::Of(Value()) : Reading::Fail(err);
  }
  return Reading::Of(Value(live->weak_from_this()));
}

// Walks steps [from, to); stops at an absent reference.
Reading Walk(const ObjectPath& path, Value current, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    // Checked before each step, so an absent value in the middle ends the walk as absent, while
    // one produced by the last step is simply returned.
    if (current.IsAbsentReference()) return Reading::Of(Value());
    Reading r = ReadStep(current, path.steps[i]);
    if (!r.ok()) return r;
    current = std::move(r.value);
  }
  return Reading::Of(std::move(current));
}

}  // namespace

// A quick test on the first name and the character after it. True does not mean the text will
// parse: "Levels[2]" passes here, but ParseObjectPath refuses it because a class name must be
// followed by '.'.
bool LooksLikeObjectPath(const std::string& text) {
  size_t end = ReadName(text, 0);
  return end > 0 && end < text.size() && (text[end] == '.' || text[end] == '[');
}

bool ParseObjectPath(const std::string& text, ObjectPath& out, std::string& error) {
  out = ObjectPath{};
  out.text = text;
  size_t at = ReadName(text, 0);
  out.className = text.substr(0, at);
  if (at == 0 || at >= text.size() || text[at] != '.')
    return error = "expected Class.Field, got \"" + text + "\"", false;
  // Each turn consumes one step. "MainMenu.Levels[2].interactable" gives the class MainMenu and
  // the steps Levels, index 2 and interactable.
  while (at < text.size()) {
    PathStep step;
    if (text[at] == '.') {
      size_t end = ReadName(text, at + 1);
      if (end == at + 1) return error = "a name must follow '.' in \"" + text + "\"", false;
      step.member = text.substr(at + 1, end - at - 1);
      at = end;
    } else if (text[at] == '[') {
      size_t close = text.find(']', at);
      std::string digits = close == std::string::npos ? "" : text.substr(at + 1, close - at - 1);
      // Empty digits cover both "[]" and a missing ']'. The limit of nine digits keeps the number
      // at or below 999999999, so stoul cannot go out of range.
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return error = "expected [index] with a whole number in \"" + text + "\"", false;
      step.index = std::stoul(digits);
      at = close + 1;
    } else {
      return error = "unexpected '" + std::string(1, text[at]) + "' in \"" + text + "\"", false;
    }
    out.steps.push_back(std::move(step));
  }
  // Step 0 is skipped because that is the one place where .Instance is allowed.
  for (size_t i = 1; i < out.steps.size(); ++i)
    if (out.steps[i].member == "Instance") return error = ".Instance only follows a class name", false;
  return true;
}

Reading ReadObjectPath(Engine& engine, const ObjectPath& path) {
  std::string error;
  const TypeInfo* type = FindClass(path, error);
  if (!type) return Reading::Fail(error);
  size_t next = 0;
  Reading start = StartValue(engine, path, *type, next);
  if (!start.ok()) return start;
  // The path was just Class.Instance, with no step left to walk, so the answer is a word rather
  // than the component itself.
  if (next == path.steps.size()) return Reading::Of(start.value.IsAbsentReference() ? "absent" : "present");
  return Walk(path, std::move(start.value), next, path.steps.size());
}

FieldTarget ResolveFieldTarget(Engine& engine, const ObjectPath& path) {
  FieldTarget out;
  const TypeInfo* type = FindClass(path, out.error);
  if (!type) return out;
  const PathStep& last = path.steps.back();
  // An index step has an empty member, so a path ending in [i] is refused, as is a bare
  // Class.Instance.
  if (last.member.empty() || (path.steps.size() == 1 && IsInstanceStep(path)))
    return out.error = "set names a field: Class.Field or a chain ending in .Field", out;
  size_t next = 0;
  Reading start = StartValue(engine, path, *type, next);
  if (!start.ok()) return out.error = start.error, out;
  // Stops one step short, because the last step names the field to write. For "A.B.C" this reads
  // A.B, and C is then looked up on its type.
  Reading owner = Walk(path, std::move(start.value), next, path.steps.size() - 1);
  if (!owner.ok()) return out.error = owner.error, out;
  if (owner.value.IsAbsentReference()) {
    out.error =
        path.steps.size() - next == 1 ? "no live " + path.className : "the owner of ." + last.member + " is absent";
    return out;
  }
  out.owner = owner.value.AsReflectable();
  if (!out.owner) return out.error = "." + last.member + " does not belong to a component or record", out;
  out.field = out.owner->Type().FindField(last.member);
  // Object properties are switched off here because `set` writes reflected fields only, so .text
  // on a component with no such field is an error.
  if (!out.field) out.error = CheckMemberOfType(out.owner->Type(), last.member, false);
  return out;
}

}  // namespace hf
