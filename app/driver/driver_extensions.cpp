/*
 * Keeps one table of commands and one of expressions, and answers look-ups and listings from them.
 * Each look-up or listing first calls RegisterDriverExtensions, so the tables are filled on
 * demand. The two Register functions write straight to the tables without that call. An entry
 * carries its argument check, which returns an error text, or an empty one when the count fits.
 */
#include "app/driver/driver_extensions.h"

#include "app/driver/extensions/register_driver_extensions.h"

#include <map>
#include <stdexcept>

namespace hf {

namespace {

// Function-local, so that a test file's own registrations from static initialisers find it made.
std::map<std::string, DriverCommandEntry>& Commands() {
  static std::map<std::string, DriverCommandEntry> table;
  return table;
}

std::map<std::string, DriverExpressionEntry>& Expressions() {
  static std::map<std::string, DriverExpressionEntry> table;
  return table;
}

std::string Plural(size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }

}  // namespace

ArityCheck ExactArgs(size_t count) {
  // The count is captured by value because the check outlives this call inside a table entry.
  return [count](const DriverArgs& args) -> std::string {
    if (args.size() == count) return "";
    return "takes " + Plural(count) + ", got " + std::to_string(args.size());
  };
}

ArityCheck ArgsBetween(size_t least, size_t most) {
  return [least, most](const DriverArgs& args) -> std::string {
    // Both ends are included: with 1 and 3, four arguments give "takes 1 to 3 arguments, got 4".
    if (args.size() >= least && args.size() <= most) return "";
    return "takes " + std::to_string(least) + " to " + Plural(most) + ", got " + std::to_string(args.size());
  };
}

void RegisterDriverCommand(std::string name, CommandFn run, ArityCheck check) {
  if (Commands().count(name)) throw std::logic_error("driver command \"" + name + "\" registered twice");
  Commands()[name] = {name, std::move(run), std::move(check)};
}

void RegisterDriverExpression(std::string prefix, ExpressionFn read, ArityCheck check) {
  if (Expressions().count(prefix)) throw std::logic_error("driver expression \"" + prefix + "\" registered twice");
  Expressions()[prefix] = {prefix, std::move(read), std::move(check)};
}

const DriverCommandEntry* FindDriverCommand(const std::string& name) {
  RegisterDriverExtensions();
  auto it = Commands().find(name);
  // Map entries do not move when others are added, so the pointer stays usable after later
  // registrations.
  return it == Commands().end() ? nullptr : &it->second;
}

const DriverExpressionEntry* FindDriverExpression(const std::string& head) {
  RegisterDriverExtensions();
  const DriverExpressionEntry* best = nullptr;
  for (auto& [prefix, entry] : Expressions()) {
    // The dot test stops a prefix at a whole word: "kit" matches "kit" and "kit.hp", but not
    // "kitten".
    bool matches = head == prefix || (head.size() > prefix.size() && head.compare(0, prefix.size(), prefix) == 0 &&
                                      head[prefix.size()] == '.');
    // With "kit" and "kit.bot" both registered, "kit.bot.enemies-engaged" goes to "kit.bot", 7
    // characters against 3, whatever order the table gives them in.
    if (matches && (!best || prefix.size() > best->prefix.size())) best = &entry;
  }
  return best;
}

std::vector<std::string> DriverCommandNames() {
  RegisterDriverExtensions();
  std::vector<std::string> out;
  for (auto& [name, e] : Commands()) out.push_back(name);
  return out;
}

std::vector<std::string> DriverExpressionPrefixes() {
  RegisterDriverExtensions();
  std::vector<std::string> out;
  for (auto& [prefix, e] : Expressions()) out.push_back(prefix);
  return out;
}

}  // namespace hf
