#pragma once
// Expressions of the script language: scene, timescale, Class.Field chains,
// pref KEY, pref-saved KEY, log, log-count TEXT, and registered extensions.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/driver_context.h"
#include "app/driver/driver_reading.h"
#include "app/driver/script_tokenizer.h"

namespace hf {

struct Expression {
  std::string text;    // as written, for messages
  bool isLog = false;  // `log`: compared only with contains
  std::function<Reading(DriverContext&)> read;
};

// The tokens are the whole expression. Returns the error, or empty.
std::string ParseExpression(const std::vector<Token>& tokens, Expression& out);

// A VALUE: literal text, or an expression written in parentheses.
struct Operand {
  std::string literal;
  std::optional<Expression> expr;

  Reading Read(DriverContext& ctx) const;
  std::string Text() const;
};

// Reads the operand starting at tokens[at] and moves `at` past it. Returns the error, or empty.
std::string ParseOperand(const std::vector<Token>& tokens, size_t& at, Operand& out);

std::string JoinTokens(const std::vector<Token>& tokens);

}  // namespace hf
