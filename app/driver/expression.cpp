/*
 * Turns script tokens into closures that read a value later, when a DriverContext is at hand.
 * ParseExpression picks the kind by the first token: built-in, then registered extension, then
 * object path. Mistakes of form come back as text while parsing; failures to read arrive later in
 * a Reading. ParseOperand takes a plain literal, or strips the parentheses from a group and hands
 * the inside to ParseExpression.
 */
#include "app/driver/expression.h"

#include <map>

#include "app/driver/driver_extensions.h"
#include "app/driver/object_path.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"

namespace hf {

namespace {

Value FromPref(const std::optional<PrefValue>& p) {
  // An absent key reads as the text "missing" instead of failing, so a condition can test for
  // absence.
  if (!p) return Value("missing");
  switch (p->type) {
    case PrefType::Int: return Value(static_cast<int>(p->i));
    case PrefType::Float: return Value(p->f);
    case PrefType::String: return Value(p->s);
  }
  return Value("missing");
}

std::string LogText(const Log& log) {
  std::string all;
  for (auto& line : log.Lines()) all += (all.empty() ? "" : "\n") + line;
  return all;
}

using Reader = std::function<Reading(DriverContext&, const std::string& arg)>;

struct BuiltinExpression {
  // How many tokens must follow the name. Reader takes a single text, so this is 0 or 1.
  size_t args;
  Reader read;
};

const std::map<std::string, BuiltinExpression>& Builtins() {
  static const std::map<std::string, BuiltinExpression> table{
      {"scene",
       {0, [](DriverContext& c, const std::string&) { return Reading::Of(c.engine().scenes().ActiveScene()); }}},
      {"timescale",
       {0, [](DriverContext& c, const std::string&) { return Reading::Of(c.engine().clock().TimeScale()); }}},
      {"pref",
       {1, [](DriverContext& c, const std::string& k) { return Reading::Of(FromPref(c.engine().store().Get(k))); }}},
      {"pref-saved",
       {1,
        [](DriverContext& c, const std::string& k) { return Reading::Of(FromPref(c.engine().store().GetSaved(k))); }}},
      {"log", {0, [](DriverContext& c, const std::string&) { return Reading::Of(LogText(c.engine().log())); }}},
      {"log-count",
       {1, [](DriverContext& c, const std::string& t) { return Reading::Of(c.engine().log().CountEqual(t)); }}},
  };
  return table;
}

std::string Names() {
  std::string out;
  for (auto& [name, b] : Builtins()) out += name + ", ";
  for (auto& p : DriverExpressionPrefixes()) out += p + ", ";
  return out + "Class.Field";
}

std::string ParseBuiltin(const BuiltinExpression& b, const std::vector<Token>& tokens, Expression& out) {
  // The count includes the name itself: "pref" needs two tokens, and alone it gives "pref takes 1
  // argument".
  if (tokens.size() != b.args + 1)
    return tokens.front().text + " takes " + std::to_string(b.args) + " argument" + (b.args == 1 ? "" : "s");
  std::string arg = b.args ? tokens[1].text : "";
  // The reader and its argument are copied into the closure, which may run long after the tokens
  // are gone.
  out.read = [read = b.read, arg](DriverContext& c) { return read(c, arg); };
  out.isLog = tokens.front().text == "log";
  return "";
}

std::string ParseExtension(const DriverExpressionEntry& e, const std::vector<Token>& tokens, Expression& out) {
  DriverArgs args;
  for (size_t i = 1; i < tokens.size(); ++i) args.push_back(tokens[i].text);
  if (auto err = e.check(args); !err.empty()) return e.prefix + ": " + err;
  // The head is passed on because one entry can serve several names, such as "audio.played" and
  // "audio.playing" under "audio".
  out.read = [read = e.read, head = tokens.front().text, args](DriverContext& c) { return read(c, head, args); };
  return "";
}

std::string ParsePath(const std::vector<Token>& tokens, Expression& out) {
  ObjectPath path;
  std::string error;
  if (!ParseObjectPath(tokens.front().text, path, error)) return error;
  if (tokens.size() > 1) return "unexpected \"" + tokens[1].text + "\" after " + path.text;
  out.read = [path](DriverContext& c) { return ReadObjectPath(c.engine(), path); };
  return "";
}

// Quoting turns the parenthesis into ordinary text, so a literal that begins with one can be
// written in quotes.
bool OpensGroup(const Token& t) { return !t.quoted && !t.text.empty() && t.text.front() == '('; }
bool ClosesGroup(const Token& t) { return !t.quoted && !t.text.empty() && t.text.back() == ')'; }

}  // namespace

std::string JoinTokens(const std::vector<Token>& tokens) {
  std::string out;
  for (auto& t : tokens) {
    // Quotes go back where the text would otherwise be misread: it was quoted, is empty or holds a
    // space. The tokens pref and my key become: pref "my key".
    std::string shown =
        t.quoted || t.text.empty() || t.text.find(' ') != std::string::npos ? "\"" + t.text + "\"" : t.text;
    out += (out.empty() ? "" : " ") + shown;
  }
  return out;
}

std::string ParseExpression(const std::vector<Token>& tokens, Expression& out) {
  if (tokens.empty()) return "missing expression";
  // Clears whatever an earlier parse left in `out`. An empty token list returns before this and
  // leaves `out` untouched.
  out = Expression{};
  out.text = JoinTokens(tokens);
  const std::string& head = tokens.front().text;
  if (tokens.front().quoted) return "an expression cannot start with quoted text \"" + head + "\"";
  // Built-ins are looked up first, so an extension registered as "scene" or "log" is never reached
  // from here.
  if (auto it = Builtins().find(head); it != Builtins().end()) return ParseBuiltin(it->second, tokens, out);
  if (auto* ext = FindDriverExpression(head)) return ParseExtension(*ext, tokens, out);
  if (LooksLikeObjectPath(head)) return ParsePath(tokens, out);
  return "unknown expression \"" + head + "\" (expressions: " + Names() + ")";
}

// A literal is handed over as text even when it looks like a number.
Reading Operand::Read(DriverContext& ctx) const { return expr ? expr->read(ctx) : Reading::Of(literal); }

std::string Operand::Text() const { return expr ? "(" + expr->text + ")" : literal; }

std::string ParseOperand(const std::vector<Token>& tokens, size_t& at, Operand& out) {
  if (at >= tokens.size()) return "missing value";
  out = Operand{};
  if (!OpensGroup(tokens[at])) {
    out.literal = tokens[at++].text;
    return "";
  }
  std::vector<Token> inner;
  for (size_t i = at; i < tokens.size(); ++i) {
    Token t = tokens[i];
    // Decided before the trimming below, which removes the character it looks at. The first
    // unquoted token ending in a closing parenthesis ends the group, so groups do not nest.
    bool last = ClosesGroup(t);
    if (i == at) t.text.erase(0, 1);
    if (last) t.text.pop_back();
    // A parenthesis standing alone leaves an empty token, which is dropped; a quoted empty text is
    // a real argument and stays.
    if (!t.text.empty() || t.quoted) inner.push_back(std::move(t));
    if (last) {
      // For the tokens (pref and coins) at positions 3 and 4, the inside is pref coins and `at`
      // becomes 5. It moves even if the inner expression is then refused, but stays put when the
      // group is never closed.
      at = i + 1;
      Expression e;
      if (auto err = ParseExpression(inner, e); !err.empty()) return err;
      out.expr = std::move(e);
      return "";
    }
  }
  return "unclosed parenthesis in the value";
}

}  // namespace hf
