// press Class.Handler [ARG]: clicks the button as a player would, in one frame.
#include "app/driver/builtin_commands.h"
#include "app/driver/press_check.h"
#include "platform/engine/engine.h"
#include "platform/ui/pointer_input.h"

namespace hf {

namespace {

std::string Press(DriverContext& ctx, const PressRequest& request) {
  // Has to come first, since the search below looks at the buttons present in the world at that
  // moment.
  ctx.EnsureSceneStarted();
  PressTarget target = FindPressTarget(ctx.engine().world(), request);
  if (!target.refusal.empty()) return target.refusal;
  auto& pointer = ctx.engine().Get<PointerInput>();
  // The click is only queued, and the frame that follows handles it. Comparing the counter before
  // and after shows whether any button received it, which the earlier check alone cannot prove.
  int before = pointer.ClicksDelivered();
  pointer.QueueClick(target.point);
  ctx.RunFrame();
  if (pointer.ClicksDelivered() == before) return "the click reached no button";
  return "";
}

}  // namespace

std::string ParsePress(const std::vector<Token>& args, Step& out) {
  if (auto err = ExpectArgCount(args, 1, 2); !err.empty()) return err + " (press Class.Handler [ARG])";
  const std::string& name = args[0].text;
  auto dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() || name.find('.', dot + 1) != std::string::npos)
    return "expected Class.Handler, got \"" + name + "\"";
  PressRequest request{name.substr(0, dot), name.substr(dot + 1), std::nullopt};
  // Without a second token `arg` stays unset, which matches bindings with any argument; it is not
  // the same as an empty argument.
  if (args.size() == 2) request.arg = args[1].text;
  out = [request](DriverContext& ctx) { return Press(ctx, request); };
  return "";
}

}  // namespace hf
