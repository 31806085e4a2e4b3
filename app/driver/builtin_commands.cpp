/*
 * Maps each command word of the script language to the parser that turns its arguments into a
 * step, and holds the argument checks those parsers share.
 */
#include "app/driver/builtin_commands.h"

#include <map>

#include "app/driver/value_text.h"

namespace hf {

namespace {

const std::map<std::string, CommandParser>& Table() {
  // Built once, on first use. The map keeps its keys sorted, so BuiltinCommandNames lists them
  // alphabetically.
  static const std::map<std::string, CommandParser> table{
      {"frames", ParseFrames},      {"wait", ParseWait},     {"wait-until", ParseWaitUntil}, {"press", ParsePress},
      {"call", ParseCall},          {"set", ParseSet},       {"load-scene", ParseLoadScene}, {"pref-set", ParsePrefSet},
      {"pref-save", ParsePrefSave}, {"expect", ParseExpect}, {"restart", ParseRestart},      {"crash", ParseCrash},
      {"print", ParsePrint},        {"show", ParseShow},
  };
  return table;
}

}  // namespace

CommandParser FindBuiltinCommand(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> BuiltinCommandNames() {
  std::vector<std::string> out;
  for (auto& [name, p] : Table()) out.push_back(name);
  return out;
}

// Empty text means the count is fine. With at most 2 allowed and 3 given, the message quotes
// args[2], the first one too many.
std::string ExpectArgCount(const std::vector<Token>& args, size_t least, size_t most) {
  if (args.size() >= least && args.size() <= most) return "";
  if (args.size() > most) return "unexpected \"" + args[most].text + "\"";
  return least == most ? "takes " + std::to_string(least) + " argument" + (least == 1 ? "" : "s") : "missing arguments";
}

// Zero is accepted; negative numbers are refused with the same message as text that is no number.
std::string ParseSecondsArg(const Token& token, const char* what, double& out) {
  if (!ParseNumber(token.text, out) || out < 0)
    return std::string(what) + " must be a number of seconds, not \"" + token.text + "\"";
  return "";
}

}  // namespace hf
