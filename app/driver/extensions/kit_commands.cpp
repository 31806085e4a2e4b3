// The shooter kit from a script:
//   kit enemy-death                  one living enemy of the active level dies
//   kit hit DAMAGE                   the player takes a hit (ignored while invulnerable)
//   kit heal AMOUNT                  the player heals
//   kit fire                         the selected weapon fires one paintball now (fails when it is not ready)
//   kit look YAW PITCH               the player turns by so many degrees now (pitch > 0 looks down)
//   kit move FORWARD STRAFE SECONDS  the player walks (each -1..1) for SECONDS of frames, which this runs
//   kit bot fight|unarmed|still SECONDS a bot match (app/driver/extensions/kit_bot_commands.h)
// and the expressions kit.hp (the player's hit points), kit.weapon-slot (the
// slot the game chose when the weapons started, or none), kit.ammo (of the
// selected weapon), kit.enemies-alive (active, living enemies) and
// kit.position.x / .y / .z (the player's feet).
#include <cmath>

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/kit_bot_commands.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"

namespace hf {

namespace {

// A script cannot make one line run for more than an hour of frames.
constexpr double kLongestMoveSeconds = 3600;

FpsEnemy* LivingEnemy(Engine& engine) {
  for (auto* c : engine.world().FindComponents(FpsEnemy::kTypeName))
    if (auto* enemy = dynamic_cast<FpsEnemy*>(c); enemy && !enemy->IsDead()) return enemy;
  return nullptr;
}

bool ReadNumber(const std::string& text, double& out) { return ParseNumber(text, out) && std::isfinite(out); }

// An argument the check has already found to be a number.
float NumberAt(const DriverArgs& args, size_t i) {
  double n = 0;
  ParseNumber(args[i], n);
  return static_cast<float>(n);
}

std::string NumbersError(const DriverArgs& args, size_t count, const char* what) {
  if (args.size() != count + 1) return args[0] + " takes " + what;
  double n = 0;
  for (size_t i = 1; i < args.size(); ++i)
    if (!ReadNumber(args[i], n)) return args[0] + " takes " + what + ", not \"" + args[i] + "\"";
  return "";
}

std::string PositiveError(const DriverArgs& args) {
  double n = 0;
  if (args.size() != 2) return args[0] + " takes one number";
  if (!ReadNumber(args[1], n) || n <= 0) return args[0] + " needs a positive number, not \"" + args[1] + "\"";
  return "";
}

std::string MoveError(const DriverArgs& args) {
  if (auto error = NumbersError(args, 3, "FORWARD STRAFE SECONDS"); !error.empty()) return error;
  float seconds = NumberAt(args, 3);
  if (std::abs(NumberAt(args, 1)) > 1 || std::abs(NumberAt(args, 2)) > 1)
    return "move takes FORWARD and STRAFE between -1 and 1";
  if (seconds <= 0 || seconds > kLongestMoveSeconds) return "move takes SECONDS above 0 and up to 3600";
  return "";
}

std::string CheckKit(const DriverArgs& args) {
  if (args.empty()) return "needs enemy-death, hit, heal, fire, look, move or bot";
  const auto& what = args[0];
  if (what == "enemy-death" || what == "fire") return args.size() == 1 ? "" : what + " takes no arguments";
  if (what == "hit" || what == "heal") return PositiveError(args);
  if (what == "look") return NumbersError(args, 2, "YAW PITCH");
  if (what == "move") return MoveError(args);
  if (what == "bot") return CheckKitBot(args);
  return "unknown \"" + what +
         "\" (enemy-death, hit DAMAGE, heal AMOUNT, fire, look YAW PITCH, move FORWARD STRAFE SECONDS, "
         "bot fight|unarmed|still SECONDS)";
}

std::string KillOneEnemy(Engine& engine) {
  auto* enemy = LivingEnemy(engine);
  if (!enemy) return "no living enemy in the active level";
  enemy->Die();
  return "";
}

std::string Fire(Engine& engine) {
  auto* weapons = engine.world().FindObjectOfType<FpsWeaponHandler>();
  if (!weapons) return "no active weapon handler";
  if (auto why = weapons->NotReadyReason(); !why.empty()) return "cannot fire: " + why;
  weapons->Fire();
  return "";
}

FpsMovement* Movement(Engine& engine) { return engine.world().FindObjectOfType<FpsMovement>(); }

std::string Look(Engine& engine, const DriverArgs& args) {
  auto* movement = Movement(engine);
  if (!movement) return "no active player movement";
  movement->Look(NumberAt(args, 1), NumberAt(args, 2));
  return "";
}

std::string Move(DriverContext& ctx, const DriverArgs& args) {
  Ref<FpsMovement> movement(Movement(ctx.engine()));
  if (!movement) return "no active player movement";
  MoveCommand walk;
  walk.forward = NumberAt(args, 1);
  walk.strafe = NumberAt(args, 2);
  movement->Drive(walk);
  ctx.RunFrames(std::lround(NumberAt(args, 3) / ctx.engine().clock().Step()));
  if (movement) movement->StopDriving();
  return "";
}

std::string HitOrHeal(Engine& engine, const DriverArgs& args) {
  auto* player = engine.world().FindObjectOfType<FpsPlayer>();
  if (!player) return "no active player rig";
  if (args[0] == "hit")
    player->TakeDamage(NumberAt(args, 1));
  else
    player->Heal(NumberAt(args, 1));
  return "";
}

std::string RunKit(DriverContext& ctx, const DriverArgs& args) {
  ctx.EnsureSceneStarted();
  auto& engine = ctx.engine();
  const auto& what = args[0];
  if (what == "enemy-death") return KillOneEnemy(engine);
  if (what == "fire") return Fire(engine);
  if (what == "look") return Look(engine, args);
  if (what == "move") return Move(ctx, args);
  if (what == "bot") return RunKitBot(ctx, args);
  return HitOrHeal(engine, args);
}

Reading ReadHitPoints(DriverContext& ctx, const std::string&, const DriverArgs&) {
  auto* player = ctx.engine().world().FindObjectOfType<FpsPlayer>();
  if (!player) return Reading::Fail("no active player rig");
  return Reading::Of(player->HitPoints);
}

Reading ReadWeaponSlot(DriverContext& ctx, const std::string&, const DriverArgs&) {
  auto* weapons = ctx.engine().world().FindObjectOfType<FpsWeaponHandler>();
  if (!weapons) return Reading::Fail("no active weapon handler");
  auto slot = weapons->SlotChosenAtStart();
  return slot ? Reading::Of(*slot) : Reading::Of("none");
}

Reading ReadAmmo(DriverContext& ctx, const std::string&, const DriverArgs&) {
  auto* weapons = ctx.engine().world().FindObjectOfType<FpsWeaponHandler>();
  if (!weapons) return Reading::Fail("no active weapon handler");
  auto* weapon = weapons->SelectedWeapon();
  if (!weapon) return Reading::Fail("no weapon selected");
  return Reading::Of(weapon->Ammo);
}

Reading ReadEnemiesAlive(DriverContext& ctx, const std::string&, const DriverArgs&) {
  int alive = 0;
  for (auto* c : ctx.engine().world().FindComponents(FpsEnemy::kTypeName))
    alive += !static_cast<FpsEnemy*>(c)->IsDead();
  return Reading::Of(alive);
}

Reading ReadPosition(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  auto* player = ctx.engine().world().FindObjectOfType<FpsPlayer>();
  if (!player) return Reading::Fail("no active player rig");
  Vec3 feet = player->gameObject().WorldPosition();
  if (head == "kit.position.x") return Reading::Of(feet.x);
  if (head == "kit.position.y") return Reading::Of(feet.y);
  if (head == "kit.position.z") return Reading::Of(feet.z);
  return Reading::Fail("kit.position takes .x, .y or .z");
}

}  // namespace

void RegisterKitCommandsExtension() {
  RegisterDriverCommand("kit", RunKit, CheckKit);
  RegisterDriverExpression("kit.hp", ReadHitPoints);
  RegisterDriverExpression("kit.weapon-slot", ReadWeaponSlot);
  RegisterDriverExpression("kit.ammo", ReadAmmo);
  RegisterDriverExpression("kit.enemies-alive", ReadEnemiesAlive);
  RegisterDriverExpression("kit.position", ReadPosition);
}

}  // namespace hf
