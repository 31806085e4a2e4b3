/*
 * Looks up reflected classes, their fields, operations and enum values by name, and words the
 * texts that describe them. Lookups are linear scans that return a pointer into the table, or null
 * when nothing matches. The registry maps class names to TypeInfo objects it does not own, so
 * these must outlive it. NearestNames ranks candidates by EditDistance to suggest what a mistyped
 * name may have meant.
 */
#include "platform/core/type_info.h"

#include <algorithm>

namespace hf {

// When two names share a number, the one listed first wins.
const std::string* EnumInfo::NameOf(int v) const {
  for (auto& [n, x] : values)
    if (x == v) return &n;
  return nullptr;
}

const int* EnumInfo::ValueOf(const std::string& n) const {
  for (auto& [key, x] : values)
    if (key == n) return &x;
  return nullptr;
}

std::string FieldType::Describe() const {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::String: return "string";
    case FieldKind::Enum: return "enum " + target;
    case FieldKind::Colour: return "colour";
    case FieldKind::Vector: return "vector";
    case FieldKind::Object: return "scene object";
    case FieldKind::ComponentRef: return target;
    case FieldKind::Asset: return target;
    // Recurses through nested lists, so a list of lists of int reads "list of list of int".
    case FieldKind::List: return "list of " + (element ? element->Describe() : std::string("?"));
  }
  return "?";
}

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

std::string TypeInfo::FieldNames() const {
  std::vector<std::string> names;
  for (auto& f : fields) names.push_back(f.name);
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string TypeInfo::MethodNames() const {
  std::string out;
  for (auto& m : methods) out += (out.empty() ? "" : ", ") + m.name;
  return out;
}

// Built on the first call, so classes may register during static initialisation in whatever order
// that runs.
TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

// A later class with the same name replaces the earlier one.
void TypeRegistry::Add(const TypeInfo* type) { types_[type->name] = type; }

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [n, t] : types_) out.push_back(n);
  return out;
}

namespace {
// Levenshtein distance, ignoring case, in a single row: before step j, row[j] still holds the
// value for the previous letter of `a`, and prev the one diagonally before it. "Sped" against
// "speed" gives 1, for one inserted letter.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t prev = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cur = row[j];
      bool same = std::tolower(a[i - 1]) == std::tolower(b[j - 1]);
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, prev + (same ? 0 : 1)});
      prev = cur;
    }
  }
  return row[b.size()];
}
}  // namespace

std::string NearestNames(const std::string& wanted, const std::vector<std::string>& candidates) {
  std::vector<std::pair<size_t, std::string>> scored;
  for (auto& c : candidates) scored.emplace_back(EditDistance(wanted, c), c);
  std::sort(scored.begin(), scored.end());
  std::string out;
  for (size_t i = 0; i < scored.size() && i < 3; ++i) {
    // The list is sorted, so the first candidate too far off ends it. The limit is half the wanted
    // length but at least 3: 3 for a 4-letter name, 5 for a 10-letter one.
    if (scored[i].first > std::max<size_t>(3, wanted.size() / 2)) break;
    out += (out.empty() ? "" : ", ") + scored[i].second;
  }
  return out;
}

}  // namespace hf
