#pragma once
// Parses a whole script before anything runs: every line is tokenised and its
// command's name and arguments checked, so that a bad script plays nothing.
#include <istream>
#include <string>
#include <vector>

#include "app/driver/script_step.h"

namespace hf {

struct ScriptLine {
  int number = 0;
  std::string text;  // the line as written, trimmed
  Step step;
};

struct ParseProblem {
  int number = 0;
  std::string text;
  std::string reason;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::vector<ParseProblem> problems;  // every line that does not parse
};

ParsedScript ParseScript(std::istream& in);
// One line's tokens (not empty) into a step; returns the error, or empty.
std::string ParseCommand(const std::vector<Token>& tokens, Step& out);

}  // namespace hf
