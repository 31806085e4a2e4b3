// Preparing the store as a tester preparing a device would: pref-set, pref-save.
#include "app/driver/builtin_commands.h"
#include "app/driver/expression.h"
#include "platform/core/reflection.h"
#include "platform/store/pref_store.h"

namespace hf {

// Numbers are converted here rather than in the step, so a malformed value is reported at parse
// time and the store is touched only when the step runs. The type word must match exactly, in
// lower case.
std::string ParsePrefSet(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 3, 3); !err.empty()) return err + " (pref-set KEY int|float|string VALUE)";
  std::string key = args[0].text, type = args[1].text, text = args[2].text;
  if (type == "int") {
    int v = 0;
    if (!ParseIntText(text, v)) return "\"" + text + "\" is not a whole number";
    out = [key, v](DriverContext& ctx) {
      ctx.engine().store().SetInt(key, v);
      return std::string();
    };
  } else if (type == "float") {
    float v = 0;
    if (!ParseFloatText(text, v)) return "\"" + text + "\" is not a number";
    out = [key, v](DriverContext& ctx) {
      ctx.engine().store().SetFloat(key, v);
      return std::string();
    };
  } else if (type == "string") {
    // The text is stored unconverted, so an empty third argument is a valid value here, and "12"
    // stays a string.
    out = [key, text](DriverContext& ctx) {
      ctx.engine().store().SetString(key, text);
      return std::string();
    };
  } else {
    return "the type must be int, float or string, not \"" + type + "\"";
  }
  return "";
}

std::string ParsePrefSave(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 0, 0); !err.empty()) return err;
  out = [](DriverContext& ctx) {
    // Flush runs only if Save succeeded; a false from either one becomes the step's error.
    bool saved = ctx.engine().store().Save() && ctx.engine().store().Flush();
    return saved ? std::string() : std::string("the store could not be saved (see the log)");
  };
  return "";
}

}  // namespace hf
