// Fingers, the screen and focus from a script (docs/driver.md):
//   touch down ID X Y    a finger goes down at (X, Y)
//   touch move ID X Y    it moves there
//   touch up ID          it lifts where it last was
//   touch follow ID SECONDS  runs frames; before each, finger ID drags (as far
//                        as a quick finger goes in a frame) to turn the view onto
//                        the nearest living enemy, until none lives, the match
//                        stops or SECONDS pass: a tester's eyes on a moving target
//   tap X Y              a finger goes down and lifts at (X, Y); runs one frame
//   screen W H [RATIO]   the screen is W x H pixels from now on (portrait when H > W),
//                        RATIO pixels to a point (CSS px; a phone's 2.625, default 1)
//   focus lost|back      the game loses or gets back the player's attention
// X and Y are reference units (1920x1080, origin bottom-left), as in press's
// messages; touches reach the game in the next frame, in the order given.
// Expressions: controls.device (keyboard-mouse, touch, gamepad or none),
// controls.pointer-wanted (whether a window would hold the mouse now),
// view.yaw and view.pitch (the player's view in degrees; pitch > 0 looks down),
// and ui.centre PATH (where a tap on that scene object lands: "X,Y").
#include <algorithm>
#include <cmath>

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "kit/aim.h"
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/rig_head.h"
#include "platform/input/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

constexpr int kTapFinger = 1000;            // above the ids scripts use
constexpr float kFingerUnitsPerFrame = 24;  // how far a quick finger drags in a frame
constexpr double kLongestFollow = 600;

bool Number(const std::string& text, double& out) { return ParseNumber(text, out) && std::isfinite(out); }

std::string CheckNumbers(const DriverArgs& args, size_t from, const char* what) {
  double n = 0;
  for (size_t i = from; i < args.size(); ++i)
    if (!Number(args[i], n)) return std::string(what) + ", not \"" + args[i] + "\"";
  return "";
}

std::string CheckTouch(const DriverArgs& args) {
  if (args.empty()) return "touch takes down ID X Y, move ID X Y or up ID";
  const auto& what = args[0];
  if (what == "down" || what == "move")
    return args.size() == 4 ? CheckNumbers(args, 1, "touch down and move take ID X Y")
                            : "touch " + what + " takes ID X Y";
  if (what == "up") return args.size() == 2 ? CheckNumbers(args, 1, "touch up takes ID") : "touch up takes ID";
  if (what == "follow") {
    double seconds = 0;
    if (args.size() != 3 || !CheckNumbers(args, 1, "x").empty() || !Number(args[2], seconds) || seconds <= 0 ||
        seconds > kLongestFollow)
      return "touch follow takes ID SECONDS (above 0, up to 600)";
    return "";
  }
  return "unknown \"" + what + "\" (down ID X Y, move ID X Y, up ID, follow ID SECONDS)";
}

double At(const DriverArgs& args, size_t i) {
  double n = 0;
  ParseNumber(args[i], n);
  return n;
}

void Finger(DriverContext& ctx, int id, TouchPhase phase, Vec2 units) {
  ctx.EnsureSceneStarted();
  Vec2 pixel = ctx.engine().Get<Screen>().Shape().PixelAt(units);
  ctx.engine().Get<InputState>().AddTouch({id, phase, pixel});
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped - 180.0f;
}

FpsEnemy* NearestLivingEnemy(KitArena& arena, const Vec3& eye) {
  FpsEnemy* nearest = nullptr;
  float best = 1e30f;
  for (auto* enemy : arena.Enemies()) {
    if (enemy->IsDead()) continue;
    float d = glm::distance(enemy->gameObject().WorldPosition(), eye);
    if (d < best) best = d, nearest = enemy;
  }
  return nearest;
}

// The drag, in reference units, that turns the view onto the target at the player's own look settings.
Vec2 DragToward(Engine& engine, FpsMovement& movement, const Vec3& eye, const Vec3& target) {
  Vec3 aim = target - eye;
  float yawOff = WrapDegrees(YawOf(aim) - movement.State().yaw);
  float pitchOff = PitchOf(aim) - movement.State().pitch;
  const auto& look = engine.Get<ControlInput>().Look();
  float perUnit = ControlInput::kTouchDegreesPerUnit * look.touchSpeed;
  // A drag up looks up, which lowers the pitch; invert-Y turns that round.
  Vec2 drag{yawOff / perUnit, -pitchOff / perUnit};
  if (look.touchInvertY) drag.y = -drag.y;
  float length = glm::length(drag);
  if (length > kFingerUnitsPerFrame) drag *= kFingerUnitsPerFrame / length;
  return drag;
}

std::string RunFollow(DriverContext& ctx, int id, double seconds) {
  ctx.EnsureSceneStarted();
  auto& engine = ctx.engine();
  auto& input = engine.Get<InputState>();
  if (!input.FingerAt(id)) return "finger " + std::to_string(id) + " is not down";
  auto& arena = engine.Get<KitArena>();
  if (!arena.Player()) return "no active player rig";
  const auto& shape = engine.Get<Screen>().Shape();
  long frames = std::lround(seconds / engine.clock().Step());
  for (long i = 0; i < frames; ++i) {
    auto* player = arena.Player();
    auto* movement = player ? player->gameObject().GetComponent<FpsMovement>() : nullptr;
    if (!movement || player->IsDead() || engine.clock().TimeScale() == 0) break;
    auto at = input.FingerAt(id);
    if (!at) return "finger " + std::to_string(id) + " was lifted";
    Vec3 eye = RigHead(player->gameObject()).WorldPosition();
    auto* enemy = NearestLivingEnemy(arena, eye);
    if (!enemy) break;
    Vec2 units = shape.UnitsAt(*at) + DragToward(engine, *movement, eye, enemy->gameObject().WorldPosition());
    input.AddTouch({id, TouchPhase::Move, shape.PixelAt(units)});
    ctx.RunFrame();
  }
  return "";
}

std::string RunTouch(DriverContext& ctx, const DriverArgs& args) {
  int id = static_cast<int>(At(args, 1));
  if (args[0] == "follow") return RunFollow(ctx, id, At(args, 2));
  if (args[0] == "up") {
    ctx.EnsureSceneStarted();
    auto& input = ctx.engine().Get<InputState>();
    auto at = input.FingerAt(id);
    if (!at) return "finger " + args[1] + " is not down";
    input.AddTouch({id, TouchPhase::Up, *at});
    return "";
  }
  bool down = args[0] == "down";
  ctx.EnsureSceneStarted();
  bool isDown = ctx.engine().Get<InputState>().FingerAt(id).has_value();
  if (down && isDown) return "finger " + args[1] + " is already down";
  if (!down && !isDown) return "finger " + args[1] + " is not down";
  Vec2 at{static_cast<float>(At(args, 2)), static_cast<float>(At(args, 3))};
  Finger(ctx, id, down ? TouchPhase::Down : TouchPhase::Move, at);
  return "";
}

std::string RunTap(DriverContext& ctx, const DriverArgs& args) {
  Vec2 at{static_cast<float>(At(args, 0)), static_cast<float>(At(args, 1))};
  Finger(ctx, kTapFinger, TouchPhase::Down, at);
  Finger(ctx, kTapFinger, TouchPhase::Up, at);
  ctx.RunFrame();
  return "";
}

std::string CheckScreen(const DriverArgs& args) {
  if (args.size() != 2 && args.size() != 3) return "screen takes W H (pixels) [RATIO]";
  double w = 0, h = 0, ratio = 1;
  if (!Number(args[0], w) || !Number(args[1], h) || w < 64 || h < 64 || w > 16384 || h > 16384)
    return "screen takes W H in pixels, each from 64 to 16384";
  if (args.size() == 3 && (!Number(args[2], ratio) || ratio < 0.5 || ratio > 8))
    return "screen takes RATIO pixels to a point from 0.5 to 8";
  return "";
}

std::string RunScreen(DriverContext& ctx, const DriverArgs& args) {
  auto& screen = ctx.engine().Get<Screen>();
  screen.SetSize(static_cast<int>(At(args, 0)), static_cast<int>(At(args, 1)));
  screen.SetPixelsPerPoint(args.size() == 3 ? static_cast<float>(At(args, 2)) : 1.0f);
  return "";
}

std::string CheckFocus(const DriverArgs& args) {
  return args.size() == 1 && (args[0] == "lost" || args[0] == "back") ? "" : "focus takes lost or back";
}

std::string RunFocus(DriverContext& ctx, const DriverArgs& args) {
  bool back = args[0] == "back";
  if (!back) ctx.engine().Get<InputState>().ReleaseAll();
  ctx.engine().Get<Screen>().SetFocused(back);
  return "";
}

const char* DeviceName(InputDevice d) {
  switch (d) {
    case InputDevice::KeyboardMouse: return "keyboard-mouse";
    case InputDevice::Touch: return "touch";
    case InputDevice::Gamepad: return "gamepad";
    case InputDevice::None: break;
  }
  return "none";
}

Reading ReadControls(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  if (head == "controls.device") return Reading::Of(DeviceName(ctx.engine().Get<InputState>().LastDevice()));
  if (head == "controls.pointer-wanted") return Reading::Of(ctx.engine().Get<ControlInput>().WantsPointerCapture());
  return Reading::Fail("unknown \"" + head + "\" (controls.device, controls.pointer-wanted)");
}

// The next step of a look drag onto the nearest living enemy, "DX,DY" in reference units:
// what `touch follow` moves its finger by each frame, for a test that moves a real finger.
Reading ReadDragToEnemy(DriverContext& ctx) {
  auto& engine = ctx.engine();
  auto& arena = engine.Get<KitArena>();
  auto* player = arena.Player();
  auto* movement = player ? player->gameObject().GetComponent<FpsMovement>() : nullptr;
  if (!movement) return Reading::Fail("no active player rig");
  Vec3 eye = RigHead(player->gameObject()).WorldPosition();
  auto* enemy = NearestLivingEnemy(arena, eye);
  if (!enemy) return Reading::Of("0,0");
  Vec2 drag = DragToward(engine, *movement, eye, enemy->gameObject().WorldPosition());
  return Reading::Of(FormatFloat(drag.x) + "," + FormatFloat(drag.y));
}

Reading ReadView(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  if (head == "view.drag-to-enemy") return ReadDragToEnemy(ctx);
  auto* movement = ctx.engine().world().FindObjectOfType<FpsMovement>();
  if (!movement) return Reading::Fail("no active player rig");
  if (head == "view.yaw") return Reading::Of(movement->State().yaw);
  if (head == "view.pitch") return Reading::Of(movement->State().pitch);
  return Reading::Fail("unknown \"" + head + "\" (view.yaw, view.pitch, view.drag-to-enemy)");
}

Reading ReadCentre(DriverContext& ctx, const std::string&, const DriverArgs& args) {
  auto* object = ctx.engine().world().FindByPath(args[0]);
  if (!object) return Reading::Fail("no object " + args[0]);
  auto rect = ScreenRect(*object);
  if (!rect) return Reading::Fail(args[0] + " is not under a canvas");
  Vec2 c = rect->Center();
  return Reading::Of(FormatFloat(c.x) + "," + FormatFloat(c.y));
}

}  // namespace

void RegisterTouchCommandsExtension() {
  RegisterDriverCommand("touch", RunTouch, CheckTouch);
  RegisterDriverCommand("tap", RunTap, [](const DriverArgs& a) {
    return a.size() == 2 ? CheckNumbers(a, 0, "tap takes X Y") : std::string("tap takes X Y");
  });
  RegisterDriverCommand("screen", RunScreen, CheckScreen);
  RegisterDriverCommand("focus", RunFocus, CheckFocus);
  RegisterDriverExpression("controls", ReadControls);
  RegisterDriverExpression("view", ReadView);
  RegisterDriverExpression("ui.centre", ReadCentre, ExactArgs(1));
}

}  // namespace hf
