/*
 * Declares the command lookup and the parsers behind it, which share one signature so that they
 * fit one table. A parser returns an error text, or an empty one after storing in `out` the step
 * to run later.
 */
#pragma once
// The script language's own commands (docs/driver.md), by name.
#include <string>
#include <vector>

#include "app/driver/script_step.h"

namespace hf {

// Null for a name that is not in the table, so check the result before calling it.
CommandParser FindBuiltinCommand(const std::string& name);
std::vector<std::string> BuiltinCommandNames();

// frame_commands.cpp
std::string ParseFrames(const std::vector<Token>& args, Step& out);
std::string ParseWait(const std::vector<Token>& args, Step& out);
std::string ParseWaitUntil(const std::vector<Token>& args, Step& out);
// press_command.cpp
std::string ParsePress(const std::vector<Token>& args, Step& out);
// check_commands.cpp
std::string ParseExpect(const std::vector<Token>& args, Step& out);
std::string ParsePrint(const std::vector<Token>& args, Step& out);
std::string ParseShow(const std::vector<Token>& args, Step& out);
// object_commands.cpp
std::string ParseCall(const std::vector<Token>& args, Step& out);
std::string ParseSet(const std::vector<Token>& args, Step& out);
// store_commands.cpp
std::string ParsePrefSet(const std::vector<Token>& args, Step& out);
std::string ParsePrefSave(const std::vector<Token>& args, Step& out);
// session_commands.cpp
std::string ParseLoadScene(const std::vector<Token>& args, Step& out);
std::string ParseRestart(const std::vector<Token>& args, Step& out);
std::string ParseCrash(const std::vector<Token>& args, Step& out);

// Shared argument checks.
std::string ExpectArgCount(const std::vector<Token>& args, size_t least, size_t most);
// `what` opens the error message, naming the argument for the script's writer. Use `out` only
// after an empty return.
std::string ParseSecondsArg(const Token& token, const char* what, double& out);

}  // namespace hf
