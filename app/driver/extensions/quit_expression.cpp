// `quit`: "requested" once the game has asked to end (the exit pop-up's yes,
// for instance), "no" before. The driver itself plays on: a script can check
// what happened after the request.
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"

namespace hf {

namespace {

Reading ReadQuit(DriverContext& ctx, const std::string&, const DriverArgs&) {
  return Reading::Of(std::string(ctx.engine().QuitRequested() ? "requested" : "no"));
}

}  // namespace

void RegisterQuitExpressionExtension() { RegisterDriverExpression("quit", ReadQuit); }

}  // namespace hf
