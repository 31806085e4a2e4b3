// The shooter kit from a script:
//   kit enemy-death     one living enemy of the active level dies
//   kit hit DAMAGE      the player takes a hit (ignored while invulnerable)
//   kit heal AMOUNT     the player heals
// and the expressions kit.hp (the player's hit points) and kit.weapon-slot
// (the slot the game chose when the weapons started, or none).
#include <cmath>

#include "app/driver/driver_extensions.h"
#include "app/driver/value_text.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"

namespace hf {

namespace {

FpsEnemy* LivingEnemy(Engine& engine) {
  for (auto* c : engine.world().FindComponents(FpsEnemy::kTypeName))
    if (auto* enemy = dynamic_cast<FpsEnemy*>(c); enemy && !enemy->IsDead()) return enemy;
  return nullptr;
}

std::string NumberError(const DriverArgs& args) {
  double n = 0;
  if (args.size() != 2) return args[0] + " takes one number";
  if (!ParseNumber(args[1], n) || !std::isfinite(n) || n <= 0)
    return args[0] + " needs a positive number, not \"" + args[1] + "\"";
  return "";
}

std::string CheckKit(const DriverArgs& args) {
  if (args.empty()) return "needs enemy-death, hit DAMAGE or heal AMOUNT";
  if (args[0] == "enemy-death") return args.size() == 1 ? "" : "enemy-death takes no arguments";
  if (args[0] == "hit" || args[0] == "heal") return NumberError(args);
  return "unknown \"" + args[0] + "\" (enemy-death, hit DAMAGE, heal AMOUNT)";
}

std::string KillOneEnemy(Engine& engine) {
  auto* enemy = LivingEnemy(engine);
  if (!enemy) return "no living enemy in the active level";
  enemy->Die();
  return "";
}

std::string RunKit(DriverContext& ctx, const DriverArgs& args) {
  ctx.EnsureSceneStarted();
  if (args[0] == "enemy-death") return KillOneEnemy(ctx.engine());
  auto* player = ctx.engine().world().FindObjectOfType<FpsPlayer>();
  if (!player) return "no active player rig";
  double amount = 0;
  ParseNumber(args[1], amount);
  if (args[0] == "hit")
    player->TakeDamage(static_cast<float>(amount));
  else
    player->Heal(static_cast<float>(amount));
  return "";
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

[[maybe_unused]] const bool registered =
    (RegisterDriverCommand("kit", RunKit, CheckKit), RegisterDriverExpression("kit.hp", ReadHitPoints),
     RegisterDriverExpression("kit.weapon-slot", ReadWeaponSlot), true);

}  // namespace

}  // namespace hf
