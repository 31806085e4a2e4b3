// Commands about the run itself: load-scene, restart, crash.
#include "app/driver/builtin_commands.h"

namespace hf {

// A good parse fills out and returns an empty string; otherwise the message is returned and out is
// left alone. The scene is loaded only when the step runs.
std::string ParseLoadScene(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 1, 1); !err.empty()) return err;
  std::string name = args[0].text;
  // Both kinds of slash are refused, and two dots anywhere, so "a..b" fails while "a.b" passes.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
    return "a scene name is a plain name, not \"" + name + "\"";
  // The step holds its own copy of the name, so it does not need args to outlive parsing.
  out = [name](DriverContext& ctx) {
    ctx.LoadScene(name);
    return std::string();
  };
  return "";
}

std::string ParseRestart(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 0, 0); !err.empty()) return err;
  out = [](DriverContext& ctx) {
    ctx.Restart();
    return std::string();
  };
  return "";
}

std::string ParseCrash(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 0, 0); !err.empty()) return err;
  out = [](DriverContext& ctx) {
    ctx.Crash();
    return std::string();
  };
  return "";
}

}  // namespace hf
