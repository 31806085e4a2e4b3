#pragma once
// Splits one script line into tokens: words separated by spaces, double-quoted
// tokens with \" and \\ escapes, and a # at the start of a word begins a comment.
#include <string>
#include <vector>

namespace hf {

struct Token {
  std::string text;
  bool quoted = false;  // a quoted token is never an operator or a parenthesis
  bool operator==(const Token&) const = default;
};

struct TokenizedLine {
  std::vector<Token> tokens;
  std::string error;  // empty when the line tokenised
};

TokenizedLine TokenizeLine(const std::string& line);

}  // namespace hf
