// `tweens Class.Field`: how many live tweens animate the referenced object
// (its transform or one of its components, such as its image). A reference to
// nothing, or to a destroyed object, has none.
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/object_path.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tween_system.h"

namespace hf {

namespace {

std::string CheckTweensArgs(const DriverArgs& args) {
  if (args.size() != 1) return "takes one Class.Field naming an object";
  ObjectPath path;
  std::string error;
  return ParseObjectPath(args[0], path, error) ? "" : error;
}

Reading ReadTweens(DriverContext& ctx, const std::string& head, const DriverArgs& args) {
  if (head != "tweens") return Reading::Fail("unknown expression \"" + head + "\"");
  ObjectPath path;
  std::string error;
  if (!ParseObjectPath(args[0], path, error)) return Reading::Fail(error);
  Reading target = ReadObjectPath(ctx.engine(), path);
  if (!target.ok()) return target;
  SceneObject* object = target.value.AsObject();
  if (Component* c = target.value.AsComponent()) object = &c->gameObject();
  if (object) return Reading::Of(ctx.engine().Get<TweenSystem>().CountOn(*object));
  if (target.value.IsNone() || target.value.IsAbsentReference()) return Reading::Of(0);
  return Reading::Fail(path.text + " is not an object or a component");
}

}  // namespace

void RegisterTweensExtension() { RegisterDriverExpression("tweens", ReadTweens, CheckTweensArgs); }

}  // namespace hf
