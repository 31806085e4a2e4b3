/*
 * Turns script text into steps that can be run later. ParseScript tokenises each line and hands
 * the tokens to ParseCommand, which tries the built-in commands and then the registered
 * extensions. Errors are collected per line instead of stopping the parse, so one pass reports
 * them all.
 */
#include "app/driver/script_parser.h"

#include "app/driver/builtin_commands.h"
#include "app/driver/driver_extensions.h"
#include "platform/core/type_info.h"

namespace hf {

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string UnknownCommand(const std::string& name) {
  auto names = BuiltinCommandNames();
  for (auto& n : DriverCommandNames()) names.push_back(n);
  auto near = NearestNames(name, names);
  return "unknown command \"" + name + "\"" + (near.empty() ? "" : " (did you mean " + near + "?)");
}

std::string ParseExtensionCommand(const DriverCommandEntry& entry, const std::vector<Token>& args, Step& out) {
  DriverArgs texts;
  for (auto& t : args) texts.push_back(t.text);
  // Arguments are checked while parsing; the step then runs with the same texts and its own copy
  // of `run`.
  if (auto err = entry.check(texts); !err.empty()) return entry.name + ": " + err;
  out = [run = entry.run, texts](DriverContext& ctx) { return run(ctx, texts); };
  return "";
}

}  // namespace

std::string ParseCommand(const std::vector<Token>& tokens, Step& out) {
  const std::string& name = tokens.front().text;
  std::vector<Token> args(tokens.begin() + 1, tokens.end());
  // A quoted first token is never taken as a command name. Built-ins are tried first, so an
  // extension with the same name is not reached.
  if (!tokens.front().quoted) {
    if (auto parser = FindBuiltinCommand(name)) return parser(args, out);
    if (auto* entry = FindDriverCommand(name)) return ParseExtensionCommand(*entry, args, out);
  }
  return UnknownCommand(name);
}

ParsedScript ParseScript(std::istream& in) {
  ParsedScript script;
  std::string raw;
  // Blank and comment lines are counted too, so numbers match the script as written.
  for (int number = 1; std::getline(in, raw); ++number) {
    TokenizedLine line = TokenizeLine(raw);
    std::string text = Trim(raw);
    if (!line.error.empty()) {
      script.problems.push_back({number, text, line.error});
      continue;
    }
    if (line.tokens.empty()) continue;
    Step step;
    // Good lines are kept even when others fail, so a caller must look at `problems` before
    // running `lines`.
    if (auto err = ParseCommand(line.tokens, step); !err.empty())
      script.problems.push_back({number, text, err});
    else
      script.lines.push_back({number, text, std::move(step)});
  }
  return script;
}

}  // namespace hf
