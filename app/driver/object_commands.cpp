// Reaching into live components between frames: call, set.
#include "app/driver/builtin_commands.h"
#include "app/driver/expression.h"
#include "app/driver/object_path.h"
#include "app/driver/value_text.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {

// Returns an empty string when NearestNames offers nothing, so callers can append the result
// without a check.
std::string Near(const std::string& wanted, const std::vector<std::string>& names) {
  auto n = NearestNames(wanted, names);
  return n.empty() ? "" : " (did you mean " + n + "?)";
}

std::vector<std::string> MethodNamesOf(const TypeInfo& type) {
  std::vector<std::string> names;
  for (auto& m : type.methods) names.push_back(m.name);
  return names;
}

// Class and operation are looked up before the live component, so a misspelt name is reported as
// such even when no instance exists.
std::string CallOperation(DriverContext& ctx, const std::string& cls, const std::string& op,
                          const std::vector<std::string>& args) {
  const TypeInfo* type = TypeRegistry::Get().Find(cls);
  if (!type) return "unknown class \"" + cls + "\"" + Near(cls, TypeRegistry::Get().Names());
  const MethodInfo* method = type->FindMethod(op);
  if (!method) return "unknown operation \"" + op + "\" of " + cls + Near(op, MethodNamesOf(*type));
  Component* live = ctx.engine().world().FindComponent(cls, true);
  if (!live) return "no live " + cls;
  // An exception from the method becomes this line's error, with Class.Operation in front to show
  // which call raised it.
  try {
    method->invoke(*live, args);
  } catch (const std::exception& e) {
    return cls + "." + op + ": " + e.what();
  }
  return "";
}

// Literal text takes the field's type; so does text an expression read for a colour, vector or enum field.
std::string ValueForField(DriverContext& ctx, const FieldInfo& field, const Operand& operand, Value& out) {
  Reading r = operand.Read(ctx);
  if (!r.ok()) return r.error;
  auto* text = r.value.AsString();
  // A literal (no expr) is converted for a field of any kind, but text from an expression only for
  // the three kinds listed; for a number field such text goes on unchanged to the field's setter.
  bool convert =
      !operand.expr || (text && (field.type.kind == FieldKind::Colour || field.type.kind == FieldKind::Vector ||
                                 field.type.kind == FieldKind::Enum));
  if (convert && text) return ValueFromText(ctx.engine(), field.type, *text, out);
  // `text` points into r.value, so nothing may use it after this move.
  out = std::move(r.value);
  return "";
}

// Resolves the target first, so a bad path is reported before the operand is read. The setter can
// still refuse the value, and that error is shown with the field's type.
std::string SetField(DriverContext& ctx, const ObjectPath& path, const Operand& operand) {
  FieldTarget target = ResolveFieldTarget(ctx.engine(), path);
  if (!target.error.empty()) return target.error;
  Value v;
  std::string err = ValueForField(ctx, *target.field, operand, v);
  if (err.empty()) err = target.field->set(*target.owner, v);
  if (!err.empty()) return "cannot set " + path.text + " (" + target.field->type.Describe() + "): " + err;
  return "";
}

}  // namespace

std::string ParseCall(const std::vector<Token>& args, Step& out) {
  if (args.empty()) return "call takes Class.Operation [ARG...]";
  const std::string& name = args[0].text;
  auto dot = name.find('.');
  // Exactly one dot with text on both sides: ".Save", "Game." and "A.B.C" are all refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() || name.find('.', dot + 1) != std::string::npos)
    return "expected Class.Operation, got \"" + name + "\"";
  std::string cls = name.substr(0, dot), op = name.substr(dot + 1);
  std::vector<std::string> values;
  for (size_t i = 1; i < args.size(); ++i) values.push_back(args[i].text);
  // The step runs long after `args` is gone, so it captures its own copies.
  out = [cls, op, values](DriverContext& ctx) { return CallOperation(ctx, cls, op, values); };
  return "";
}

std::string ParseSet(const std::vector<Token>& args, Step& out) {
  if (args.size() < 2) return "set takes Class.Field VALUE";
  ObjectPath path;
  std::string error;
  if (!ParseObjectPath(args[0].text, path, error)) return error;
  size_t at = 1;
  Operand operand;
  // ParseOperand moves `at` past the tokens it used; whatever is left after it is an error, so
  // "set A.B 1 2" does not quietly drop the 2.
  if (auto err = ParseOperand(args, at, operand); !err.empty()) return err;
  if (at < args.size()) return "unexpected \"" + args[at].text + "\"";
  out = [path, operand](DriverContext& ctx) { return SetField(ctx, path, operand); };
  return "";
}

}  // namespace hf
