/*
 * Reads one step of a path, a member name or a list index, from a value already reached. ReadStep
 * picks the reader by the kind of value, and a failed step comes back as a Reading that carries
 * the message. CheckMemberOfType judges a name from type information alone, without an instance,
 * and also words the error when a live object has no such member.
 */
#include "app/driver/member_read.h"

#include "app/driver/object_properties.h"
#include "app/driver/value_text.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_info.h"

namespace hf {

namespace {

std::vector<std::string> FieldNamesOf(const TypeInfo& type) {
  std::vector<std::string> names;
  for (auto& f : type.fields) names.push_back(f.name);
  return names;
}

std::string UnknownMember(const std::string& what, const std::string& member, const std::vector<std::string>& names) {
  auto near = NearestNames(member, names);
  return "unknown " + what + " \"" + member + "\"" + (near.empty() ? "" : " (did you mean " + near + "?)");
}

Reading VectorPart(const Vec3& v, const std::string& m) {
  if (m == "x") return Reading::Of(v.x);
  if (m == "y") return Reading::Of(v.y);
  if (m == "z") return Reading::Of(v.z);
  return Reading::Fail(UnknownMember("part of a vector", m, {"x", "y", "z"}));
}

Reading ColorPart(const Color& c, const std::string& m) {
  if (m == "r") return Reading::Of(c.r);
  if (m == "g") return Reading::Of(c.g);
  if (m == "b") return Reading::Of(c.b);
  if (m == "a") return Reading::Of(c.a);
  return Reading::Fail(UnknownMember("part of a colour", m, {"r", "g", "b", "a"}));
}

// A field declared by the type wins over an object property of the same name. A component also
// answers for the object it sits on, and passes itself along to that read.
Reading ReflectableMember(Reflectable& r, const std::string& m) {
  if (auto* f = r.Type().FindField(m)) return Reading::Of(f->get(r));
  if (auto* c = dynamic_cast<Component*>(&r); c && IsObjectProperty(m))
    return ReadObjectProperty(c->gameObject(), c, m);
  return Reading::Fail(CheckMemberOfType(r.Type(), m));
}

Reading ListStep(const ValueList& list, const PathStep& step) {
  if (!step.member.empty()) {
    if (step.member == "count") return Reading::Of(static_cast<int>(list.size()));
    return Reading::Fail("a list has .count or [i], not ." + step.member);
  }
  // Indexes start at 0: a list of 3 takes [0] to [2], and an empty list refuses them all.
  if (step.index >= list.size())
    return Reading::Fail("index [" + std::to_string(step.index) + "] is past the end of a list of " +
                         std::to_string(list.size()));
  return Reading::Of(list[step.index]);
}

}  // namespace

std::string CheckMemberOfType(const TypeInfo& type, const std::string& member, bool properties) {
  if (type.FindField(member)) return "";
  // A type with a factory counts as a component here, which is what lets object properties
  // through.
  bool component = static_cast<bool>(type.factory);
  if (component && properties && IsObjectProperty(member)) return "";
  auto names = FieldNamesOf(type);
  if (component && properties) names.insert(names.end(), ObjectPropertyNames().begin(), ObjectPropertyNames().end());
  std::string err = UnknownMember("field", member, names) + " of " + type.name;
  if (type.FindMethod(member)) err += "; " + member + " is an operation (use call)";
  return err;
}

Reading ReadStep(const Value& current, const PathStep& step) {
  // Lists come first because they alone accept an index; past this line an empty member means an
  // index was put on something else.
  if (auto* list = current.AsList()) return ListStep(*list, step);
  if (step.member.empty())
    return Reading::Fail("[" + std::to_string(step.index) + "] follows a list, not " + ShownText(current));
  const std::string& m = step.member;
  if (auto* r = current.AsReflectable()) return ReflectableMember(*r, m);
  if (auto* o = current.AsObject()) {
    // The object was reached directly, not through a component, so there is none to pass.
    if (IsObjectProperty(m)) return ReadObjectProperty(*o, nullptr, m);
    return Reading::Fail(UnknownMember("property", m, ObjectPropertyNames()) + " of object " + o->Path());
  }
  if (auto* v = current.AsVec3()) return VectorPart(*v, m);
  if (auto* c = current.AsColor()) return ColorPart(*c, m);
  return Reading::Fail("." + m + " cannot follow the value " + ShownText(current));
}

}  // namespace hf
