#pragma once
// EXPR OP VALUE, as expect and wait-until write it.
#include <string>
#include <vector>

#include "app/driver/comparison.h"
#include "app/driver/expression.h"

namespace hf {

struct Condition {
  Expression left;
  CompareOp op = CompareOp::Equal;
  Operand right;
};

// The expression runs up to the first unquoted operator. `end` is set past VALUE.
std::string ParseCondition(const std::vector<Token>& tokens, size_t& end, Condition& out);

struct Verdict {
  bool holds = false;
  std::string found;  // what was read, for the failure message
  std::string error;  // the expression could not be read
};

Verdict CheckCondition(const Condition& condition, DriverContext& ctx);

}  // namespace hf
