/*
 * Runs a script from start to exit code. RunScript parses everything first and starts the game
 * only if no line has a problem, then runs the steps in order and stops at the first failure.
 */
#include "app/driver/script_runner.h"

#include <iostream>
#include <memory>

#include "app/driver/driver_context.h"
#include "app/driver/script_parser.h"

namespace hf {

namespace {

std::string RunLine(const ScriptLine& line, DriverContext& ctx) {
  // Exceptions from a step become an ordinary failure text, so they are reported with the line's
  // number.
  try {
    return line.step(ctx);
  } catch (const std::exception& e) {
    return e.what();
  }
}

int ReportProblems(const ParsedScript& script, const std::string& name, std::ostream& out) {
  for (auto& p : script.problems)
    out << "PARSE ERROR " << name << " line " << p.number << ": " << p.text << ": " << p.reason << "\n";
  return 2;
}

}  // namespace

int RunScript(const SessionOptions& options, std::istream& in, const std::string& name, const DriverOptions& driver) {
  std::ostream& out = driver.out ? *driver.out : std::cout;
  ParsedScript script = ParseScript(in);
  if (!script.problems.empty()) return ReportProblems(script, name, out);
  std::unique_ptr<GameSession> session;
  try {
    session = std::make_unique<GameSession>(options);
  } catch (const std::exception& e) {
    out << "FAIL: the game did not start: " << e.what() << "\n";
    return 1;
  }
  // Declared after `session`, so it is destroyed before the session it refers to.
  DriverContext ctx(*session, out);
  // A script with no commands skips this loop and returns 0 after starting the game.
  for (auto& line : script.lines) {
    if (driver.verbose) out << "line " << line.number << ": " << line.text << "\n";
    std::string failure = RunLine(line, ctx);
    if (!failure.empty()) {
      out << "FAIL line " << line.number << ": " << line.text << ": " << failure << "\n";
      return 1;
    }
  }
  session->Shutdown();
  return 0;
}

}  // namespace hf
