/*
 * Converts a Value or a piece of text into the C++ type that a reflected field or parameter holds.
 * Each codec tries the matching kind of value first, then the looser forms it tolerates, and text
 * goes through the same parsers that operation arguments use. An empty result means success;
 * otherwise the string says what was expected and what came.
 */
#include "platform/core/reflection.h"

#include <cmath>
#include <cstdlib>

namespace hf {

bool ParseIntText(const std::string& text, int& out) {
  // from_chars takes no leading space or plus sign and reports overflow; the pointer test refuses
  // trailing text, so "12" passes and "12x" fails.
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

bool ParseFloatText(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  // strtod accepts "inf" and "nan", so the finite test is what keeps them out.
  if (end != text.c_str() + text.size() || !std::isfinite(d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool ParseBoolText(const std::string& text, bool& out) {
  if (text == "true" || text == "1") return out = true, true;
  if (text == "false" || text == "0") return out = false, true;
  return false;
}

std::string ExpectError(const char* what, const Value& got) {
  return std::string("expected ") + what + ", got " + (got.IsNone() ? "nothing" : "'" + ToText(got) + "'");
}

std::string Codec<bool>::From(const Value& v, bool& out) {
  if (auto* b = v.AsBool()) return out = *b, "";
  if (auto* i = v.AsInt(); i && (*i == 0 || *i == 1)) return out = *i == 1, "";
  if (auto* s = v.AsString(); s && ParseBoolText(*s, out)) return "";
  return ExpectError("true or false", v);
}

std::string Codec<int>::From(const Value& v, int& out) {
  if (auto* i = v.AsInt()) return out = *i, "";
  // The bound lies just under the int limit, 2147483647, which keeps the cast defined: 3.0 becomes
  // 3, while 2.5 falls through to the error.
  if (auto* f = v.AsFloat(); f && *f == std::floor(*f) && std::fabs(*f) < 2.1e9f) return out = static_cast<int>(*f), "";
  if (auto* e = v.AsEnum()) return out = e->value, "";
  if (auto* s = v.AsString(); s && ParseIntText(*s, out)) return "";
  return ExpectError("a whole number", v);
}

std::string Codec<float>::From(const Value& v, float& out) {
  if (auto* f = v.AsFloat()) return out = *f, "";
  if (auto* i = v.AsInt()) return out = static_cast<float>(*i), "";
  if (auto* s = v.AsString(); s && ParseFloatText(*s, out)) return "";
  return ExpectError("a number", v);
}

std::string Codec<std::string>::From(const Value& v, std::string& out) {
  if (auto* s = v.AsString()) return out = *s, "";
  if (v.AsInt() || v.AsFloat() || v.AsBool()) return out = ToText(v), "";
  return ExpectError("text", v);
}

std::string Codec<Color>::From(const Value& v, Color& out) {
  if (auto* c = v.AsColor()) return out = *c, "";
  return ExpectError("a colour", v);
}

std::string Codec<Vec3>::From(const Value& v, Vec3& out) {
  if (auto* p = v.AsVec3()) return out = *p, "";
  return ExpectError("a vector", v);
}

std::string Codec<ObjectRef>::From(const Value& v, ObjectRef& out) {
  if (v.IsNone()) return out = ObjectRef(), "";
  if (auto* o = v.AsObject()) return out = ObjectRef(o), "";
  // A component stands for the object that owns it.
  if (auto* c = v.AsComponent()) return out = ObjectRef(&c->gameObject()), "";
  if (v.IsAbsentReference()) return out = ObjectRef(), "";
  return ExpectError("a scene object", v);
}

}  // namespace hf
