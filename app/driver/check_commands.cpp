// Commands that look without changing anything: expect, print, show.
#include "app/driver/builtin_commands.h"
#include "app/driver/condition.h"
#include "app/driver/screen_report.h"
#include "app/driver/value_text.h"

namespace hf {

// Parses once, up front, and the step captures the condition by value because it runs after this
// function's locals are gone.
std::string ParseExpect(const std::vector<Token>& args, Step& out) {
  Condition condition;
  size_t end = 0;
  if (auto err = ParseCondition(args, end, condition); !err.empty()) return err;
  // ParseCondition leaves `end` just past the right operand, so whatever remains is surplus.
  if (end < args.size()) return "unexpected \"" + args[end].text + "\"";
  out = [condition](DriverContext& ctx) {
    Verdict v = CheckCondition(condition, ctx);
    if (!v.error.empty()) return v.error;
    // A step reports failure by returning text: a condition that does not hold returns what was
    // found instead, one that holds returns nothing.
    return v.holds ? std::string() : v.found;
  };
  return "";
}

std::string ParsePrint(const std::vector<Token>& args, Step& out) {
  Expression expr;
  if (auto err = ParseExpression(args, expr); !err.empty()) return err;
  out = [expr](DriverContext& ctx) {
    Reading r = expr.read(ctx);
    if (!r.ok()) return r.error;
    // Flushed: whoever watches the output live (the kill tests) sees the line as it is made.
    ctx.out() << expr.text << " = " << DriverText(r.value) << std::endl;
    return std::string();
  };
  return "";
}

std::string ParseShow(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 0, 0); !err.empty()) return err;
  out = [](DriverContext& ctx) {
    ctx.out() << DescribeScreen(ctx.engine());
    return std::string();
  };
  return "";
}

}  // namespace hf
