// `frame`: frames run since the game last started. Also the smallest example
// of an expression added through the registry (docs/driver.md, "Adding a command").
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"

namespace hf {

namespace {

Reading ReadFrame(DriverContext& ctx, const std::string&, const DriverArgs&) {
  return Reading::Of(static_cast<int>(ctx.engine().clock().FrameCount()));
}

}  // namespace

void RegisterFrameExpressionExtension() { RegisterDriverExpression("frame", ReadFrame); }

}  // namespace hf
