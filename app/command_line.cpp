/*
 * Turns the program's arguments into one run and an exit code. ParseCommandLine only fills and
 * checks a CommandLine; RunHuefire then builds the session options from it and picks the demo, the
 * window or a script. Exit code 2 marks bad arguments, an unreadable config or script, and an
 * exception thrown during the run. Help gives 0, and otherwise the code comes from the chosen
 * runner.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/demo.h"
#include "app/driver/script_runner.h"
#include "app/game_session.h"
#include "app/window_main.h"
#include "platform/clock/start_up_marks.h"
#include "platform/config/game_config.h"
#include "platform/files/bounded_file.h"
#include "platform/store/pref_store.h"

namespace hf {

namespace {

constexpr const char* kUsage =
    "usage: huefire [--headless] [--script FILE|-] [--data-dir DIR] [--config FILE] [--fps N] [--verbose] [--assets DIR]\n"
    "               [--screenshot FILE] [--frames N] [--window-size WxH] [--safe-area PIXELS] [--ui-scale RATIO]\n"
    "               [--touch-ui]\n";

std::filesystem::path DefaultAssetDir() {
  if (const char* env = std::getenv("HF_ASSET_DIR")) return env;
  return HF_ASSET_DIR;
}

// The whole script, read before anything runs: a folder, a device, a read that fails
// part-way or a script over the cap is an error, never an empty script that passes.
BoundedRead ReadScript(const std::string& script) {
  return script == "-" ? ReadBoundedStream(std::cin, kMaxScriptBytes) : ReadBoundedFile(script, kMaxScriptBytes);
}

}  // namespace

// Returns the error text, or nothing when the arguments are accepted. Options are read left to
// right, and a repeated one overwrites the earlier value. After an error, out keeps the fields set
// so far, so the caller must not act on it.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      (void)what;
      // Moves the loop past the value, which is taken as it stands: in "--script --headless" the
      // script is named --headless.
      return args[++i];
    };
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--verbose") {
      out.verbose = true;
    } else if (a == "--touch-ui") {
      out.touchUi = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--script" || a == "--data-dir" || a == "--config" || a == "--fps" || a == "--assets" ||
               a == "--screenshot" || a == "--frames" || a == "--window-size" || a == "--safe-area" ||
               a == "--ui-scale") {
      auto v = value(a.c_str());
      if (!v) return a + " needs a value";
      // An empty path would quietly mean the default (for --data-dir, the player's own profile).
      if (v->empty()) return a + " needs a value, not an empty text";
      // An option that takes a value needs both a place in the condition above and a line here;
      // with the first alone it would be accepted and ignored.
      if (a == "--script") out.script = *v;
      if (a == "--data-dir") out.dataDir = *v;
      if (a == "--config") out.configFile = *v;
      if (a == "--assets") out.assetDir = *v;
      if (a == "--screenshot") out.screenshot = *v;
      if (a == "--frames") {
        char* end = nullptr;
        long frames = std::strtol(v->c_str(), &end, 10);
        // The end pointer stops at the first character that is not part of the number, so 12x
        // fails; a number too large for long is clamped and then fails the range.
        if (*end || frames < 1 || frames > 1000000) return "--frames takes a whole number from 1 to 1000000";
        out.frames = static_cast<int>(frames);
      }
      if (a == "--window-size") {
        int w = 0, h = 0;
        char tail = 0;
        // The extra %c catches trailing text: 1280x720 converts two items and passes, 1280x720p
        // converts three and fails.
        if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384)
          return "--window-size takes WIDTHxHEIGHT in pixels, each from 64 to 16384";
        out.windowSize = std::make_pair(w, h);
      }
      if (a == "--safe-area") {
        char* end = nullptr;
        double inset = std::strtod(v->c_str(), &end);
        // The range test is negated so that nan, which strtod accepts and which fails both
        // comparisons, is refused.
        if (*end || !(inset >= 0 && inset <= 1000)) return "--safe-area takes a number of pixels from 0 to 1000";
        out.safeArea = static_cast<float>(inset);
      }
      if (a == "--ui-scale") {
        char* end = nullptr;
        double ratio = std::strtod(v->c_str(), &end);
        if (*end || !(ratio >= 0.5 && ratio <= 8)) return "--ui-scale takes pixels per point from 0.5 to 8";
        out.uiScale = static_cast<float>(ratio);
      }
      if (a == "--fps") {
        char* end = nullptr;
        long fps = std::strtol(v->c_str(), &end, 10);
        if (*end || fps < 1 || fps > 1000) return "--fps takes a whole number from 1 to 1000";
        out.fps = static_cast<int>(fps);
      }
    } else {
      return "unknown option " + a;
    }
  }
  // Checked after the loop, so the order of the options does not matter. A --safe-area of 0 is not
  // above zero and does not count.
  bool windowOnly =
      out.screenshot || out.frames || out.windowSize || out.safeArea > 0 || out.uiScale > 0 || out.touchUi;
  if (windowOnly && (out.headless || out.script))
    return "--screenshot, --frames, --window-size, --safe-area, --ui-scale and --touch-ui need the window (no --headless, no --script)";
  return std::nullopt;
}

int RunHuefire(int argc, char** argv) {
  MarkStartUp("main");
  CommandLine cl;
  if (auto err = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), cl)) {
    std::cerr << "huefire: " << *err << "\n" << kUsage;
    return 2;
  }
  if (cl.help) {
    std::cout << kUsage;
    return 0;
  }
  SessionOptions so;
  so.dataDir = PrefStore::ResolveDataDir(cl.dataDir);
  so.assetDir = cl.assetDir ? *cl.assetDir : DefaultAssetDir();
  // A parsed fps lies between 1 and 1000, so the step runs from 1 down to 0.001 seconds; 50 gives
  // 0.02.
  so.stepSeconds = 1.0 / cl.fps;
  if (cl.configFile) {
    auto loaded = LoadGameConfig(*cl.configFile);
    if (!loaded.config) {
      std::cerr << "huefire: " << loaded.error << "\n";
      return 2;
    }
    so.config = *loaded.config;
  }
  try {
    // Without a script, --headless chooses between demo and window; with one, the script runs
    // whether or not --headless is given.
    if (!cl.script && cl.headless) return RunDemo(so);
    if (!cl.script)
      return RunWindowOrDemo(
          so, WindowOptions{cl.frames, cl.screenshot, cl.windowSize, cl.safeArea, cl.touchUi, cl.uiScale});
    DriverOptions dopt;
    dopt.verbose = cl.verbose;
    BoundedRead script = ReadScript(*cl.script);
    if (!script.bytes) {
      std::cerr << "huefire: cannot read script " << *cl.script << ": it " << script.problem << "\n";
      return 2;
    }
    std::istringstream in(std::move(*script.bytes));
    return RunScript(so, in, *cl.script == "-" ? "stdin" : *cl.script, dopt);
  } catch (const std::exception& e) {
    std::cerr << "huefire: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace hf
