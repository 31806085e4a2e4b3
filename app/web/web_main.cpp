// The phone build in the browser: the game's one loop over the page's
// surface (platform/web/). The store lives on IndexedDB (mounted at /data and
// read before main runs, see platform/web/site/pre.js and store_db.js); every
// save starts its write to IndexedDB in the same task.
#include <emscripten.h>

#include <cstdio>

#include "app/game_loop.h"
#include "app/web/page_loop.h"
#include "platform/surface/open_surface.h"

namespace hf {
namespace {

GameLoop* loop = nullptr;

}  // namespace

GameLoop* PageLoop() { return loop; }

}  // namespace hf

// The page's handler of its hiding and unloading (pre.js) saves in its own task.
extern "C" EMSCRIPTEN_KEEPALIVE void hf_web_save_now() {
  if (hf::loop) hf::loop->SaveNow();
}

int main() {
  std::string why;
  auto surface = hf::OpenSurface({}, why);
  if (!surface) {
    std::fprintf(stderr, "huefire: %s\n", why.c_str());
    return 1;
  }
  hf::SessionOptions options;
  options.dataDir = "/data";
  options.assetDir = "/assets";
  options.echoLog = true;
  // Both live as long as the page: the browser keeps calling the passes after main returns.
  hf::loop = new hf::GameLoop(*surface.release(), options);
  hf::loop->RunRealTime();
  return 0;
}
