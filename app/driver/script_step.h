#pragma once
// A parsed script line, ready to run: returns what went wrong, or empty.
#include <functional>
#include <string>
#include <vector>

#include "app/driver/driver_context.h"
#include "app/driver/script_tokenizer.h"

namespace hf {

using Step = std::function<std::string(DriverContext&)>;

// Parses a command's arguments (the tokens after its name) into a step; returns the error, or empty.
using CommandParser = std::string (*)(const std::vector<Token>& args, Step& out);

}  // namespace hf
