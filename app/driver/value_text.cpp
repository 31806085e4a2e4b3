/*
 * Converts between the driver's script text and Values. ValueFromText picks a converter by the
 * field's kind; colours written as numbers and vectors pass through ParseNumberList, which gives
 * each part to ParseNumber. The converters to Value return an empty string on success and a
 * message otherwise, and they write out only on success. Plain kinds are passed on as text,
 * without being checked here.
 */
#include "app/driver/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/engine/engine.h"

namespace hf {

std::string DriverText(const Value& value) {
  if (value.IsAbsentReference()) return "absent";
  return ToText(value);
}

std::string ShownText(const Value& value) {
  std::string t = DriverText(value);
  return t.empty() ? "\"\"" : t;
}

bool ParseNumber(const std::string& text, double& out) {
  // The character filter keeps out "inf" and "nan", which from_chars would accept, and also
  // spaces, so "1, 2" fails as a list.
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  const char* begin = text.data();
  // from_chars takes no leading plus, so "+5" is read from the 5. "+-5" keeps its plus and is
  // therefore rejected.
  if (*begin == '+' && text.size() > 1 && text[1] != '-') ++begin;
  auto r = std::from_chars(begin, text.data() + text.size(), out);
  // The whole text must be consumed: "1-2" stops at the minus and fails. "1e999" fails as out of
  // range.
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

bool ParseNumberList(const std::string& text, std::vector<double>& out) {
  out.clear();
  // getline yields no empty last part, so without this test "1,2," would pass as two numbers. An
  // empty part in the middle, as in "1,,2", is refused by ParseNumber.
  if (text.empty() || text.back() == ',') return false;
  std::stringstream ss(text);
  std::string part;
  while (std::getline(ss, part, ',')) {
    double d = 0;
    if (!ParseNumber(part, d)) return false;
    out.push_back(d);
  }
  return true;
}

namespace {

bool NumbersInRange(const std::string& text, size_t least, size_t most, std::vector<double>& out) {
  return ParseNumberList(text, out) && out.size() >= least && out.size() <= most;
}

std::string ColorFromText(const std::string& text, Value& out) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  if (!text.empty() && text[0] == '#') {
    // The length decides whether alpha is expected; with six digits a keeps its 255, which is
    // opaque.
    bool ok = (text.size() == 7 && std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
              (text.size() == 9 && std::sscanf(text.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
    if (!ok) return "expected a colour like #ffcc00 or 1,0.8,0,1";
    // Bytes are scaled to 0..1: #ffcc00 gives 255/255, 204/255 and 0, that is 1, 0.8, 0, with
    // alpha 1.
    out = Value(Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                      static_cast<float>(a) / 255.0f});
    return "";
  }
  std::vector<double> c;
  if (!NumbersInRange(text, 3, 4, c)) return "expected a colour like 1,0.8,0,1 or #ffcc00";
  auto part = [&](size_t i) { return static_cast<float>(c[i]); };
  out = Value(Color{part(0), part(1), part(2), c.size() > 3 ? part(3) : 1.0f});
  return "";
}

std::string VectorFromText(const std::string& text, Value& out) {
  std::vector<double> p;
  if (!NumbersInRange(text, 2, 3, p)) return "expected a vector like 1,2,3";
  // Two numbers are enough: "4,5" becomes 4, 5, 0.
  out = Value(Vec3(p[0], p[1], p.size() > 2 ? p[2] : 0.0));
  return "";
}

std::string ReferenceFromText(Engine& engine, const FieldType& type, const std::string& text, Value& out) {
  // Tested before any lookup, so "none" clears the reference even if an asset or object has that
  // name.
  if (text == "none") return out = Value(), "";
  if (type.kind == FieldKind::Asset) {
    auto asset = engine.assets().Find(type.target, text);
    if (!asset) return "no " + type.target + " named \"" + text + "\"";
    return out = Value(asset), "";
  }
  auto* obj = engine.world().FindByPath(text);
  if (!obj) return "no scene object at path \"" + text + "\"";
  // An object field ends here; for a component field the path names the owner, which must carry a
  // component of the target type.
  if (type.kind == FieldKind::Object) return out = Value(obj->weak_from_this()), "";
  auto* c = obj->GetComponent(type.target);
  if (!c) return "object " + obj->Path() + " has no " + type.target;
  return out = Value(c->weak_from_this()), "";
}

std::string EnumFromText(const FieldType& type, const std::string& text, Value& out) {
  int n = 0;
  // A whole number is taken as it stands, before names are tried; a matching name gives a Value
  // holding both its number and its text.
  if (ParseIntText(text, n)) return out = Value(n), "";
  if (type.enumInfo)
    if (auto* v = type.enumInfo->ValueOf(text)) return out = Value(EnumValue{*v, text}), "";
  std::string names;
  if (type.enumInfo)
    for (auto& [name, v] : type.enumInfo->values) names += (names.empty() ? "" : ", ") + name;
  return "expected one of " + names;
}

}  // namespace

std::string ValueFromText(Engine& engine, const FieldType& type, const std::string& text, Value& out) {
  switch (type.kind) {
    case FieldKind::Bool:
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::String: return out = Value(text), "";  // the field's codec reads the text
    case FieldKind::Enum: return EnumFromText(type, text, out);
    case FieldKind::Colour: return ColorFromText(text, out);
    case FieldKind::Vector: return VectorFromText(text, out);
    case FieldKind::Object:
    case FieldKind::ComponentRef:
    case FieldKind::Asset: return ReferenceFromText(engine, type, text, out);
    case FieldKind::List: return "a list is set from an expression in parentheses";
  }
  return "unsupported field type";
}

}  // namespace hf
