#pragma once
// Commands and expressions that later subsystems add to the driver without
// touching it (docs/driver.md, "Adding a command"). A file of app/driver/extensions/
// registers in its own function, named in the list of register_driver_extensions.cpp:
//
//   void RegisterAdsExtension() { RegisterDriverCommand("ads", RunAds, ArgsBetween(1, 3)); }
//
// The list runs once, on the first look-up.
// A command's arguments are checked when the script is parsed, before anything
// runs, so that a malformed line exits 2 without playing the game.
#include <functional>
#include <string>
#include <vector>

#include "app/driver/driver_context.h"
#include "app/driver/driver_reading.h"

namespace hf {

using DriverArgs = std::vector<std::string>;
// What is wrong with the arguments, or an empty text.
using ArityCheck = std::function<std::string(const DriverArgs& args)>;
// What went wrong, or an empty text. `args` are the tokens after the command's name.
using CommandFn = std::function<std::string(DriverContext& ctx, const DriverArgs& args)>;
// `head` is the expression's first token (the prefix itself, or prefix.more); `args` the tokens after it.
using ExpressionFn = std::function<Reading(DriverContext& ctx, const std::string& head, const DriverArgs& args)>;

ArityCheck ExactArgs(size_t count);
ArityCheck ArgsBetween(size_t least, size_t most);

struct DriverCommandEntry {
  std::string name;
  CommandFn run;
  ArityCheck check;
};

struct DriverExpressionEntry {
  std::string prefix;
  ExpressionFn read;
  ArityCheck check;
};

// `name` is the command's first token ("kit", "ads", "clock"). A name that a
// built-in command already has is never reached; registering a name twice throws.
void RegisterDriverCommand(std::string name, CommandFn run, ArityCheck check = ArgsBetween(0, 64));
// Matches an expression whose first token is `prefix` or starts with `prefix.`
// ("kit.hp", "audio.played", "tweens"); the longest matching prefix wins.
void RegisterDriverExpression(std::string prefix, ExpressionFn read, ArityCheck check = ExactArgs(0));

const DriverCommandEntry* FindDriverCommand(const std::string& name);
const DriverExpressionEntry* FindDriverExpression(const std::string& head);
std::vector<std::string> DriverCommandNames();
std::vector<std::string> DriverExpressionPrefixes();

}  // namespace hf
