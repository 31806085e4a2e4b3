/*
 * Splits the tokens of a condition at its operator, then checks it against the running engine.
 * ParseCondition does its work once; CheckCondition reads both sides afresh on each call.
 */
#include "app/driver/condition.h"

#include "app/driver/value_text.h"
#include "platform/engine/engine.h"

namespace hf {

std::string ParseCondition(const std::vector<Token>& tokens, size_t& end, Condition& out) {
  // The first unquoted operator splits the condition, so a quoted "<" can stand in the expression
  // as plain text.
  size_t opAt = 0;
  while (opAt < tokens.size() && (tokens[opAt].quoted || !ParseCompareOp(tokens[opAt].text))) ++opAt;
  if (opAt == tokens.size()) return "expected EXPR OP VALUE with OP one of == != < <= > >= contains";
  if (opAt == 0) return "missing expression before " + tokens[0].text;
  std::vector<Token> left(tokens.begin(), tokens.begin() + opAt);
  if (auto err = ParseExpression(left, out.left); !err.empty()) return err;
  out.op = *ParseCompareOp(tokens[opAt].text);
  if (out.left.isLog && out.op != CompareOp::Contains) return "log is compared only with contains";
  // The operand parser starts after the operator and moves `end` on, which lets the caller spot
  // leftovers.
  end = opAt + 1;
  return ParseOperand(tokens, end, out.right);
}

Verdict CheckCondition(const Condition& condition, DriverContext& ctx) {
  Verdict v;
  Reading right = condition.right.Read(ctx);
  // The comma stores the error and then returns the verdict; `holds` means nothing when an error
  // is set.
  if (!right.ok()) return v.error = right.error, v;
  if (condition.left.isLog) {
    std::string text = DriverText(right.value);
    v.holds = ctx.engine().log().AnyContains(text);
    v.found = "no log line contains \"" + text + "\" (" + std::to_string(ctx.engine().log().Lines().size()) +
              " lines since the start)";
    return v;
  }
  Reading left = condition.left.read(ctx);
  if (!left.ok()) return v.error = left.error, v;
  v.holds = Compare(left.value, condition.op, right.value);
  v.found = "found " + ShownText(left.value);
  // A right side that is an expression is shown with its value too, since the script's text alone
  // does not tell it.
  if (condition.right.expr) v.found += ", and " + condition.right.Text() + " is " + ShownText(right.value);
  return v;
}

}  // namespace hf
