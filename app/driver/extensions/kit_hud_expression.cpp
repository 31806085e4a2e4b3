// What the kit's match display shows, and whether the enemies have fired:
//   kit.hud.hit-marker, kit.hud.kill-marker, kit.hud.low-health   true while shown
//   kit.enemies-fired                                           enemies that have fired at least once
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "kit/fps_enemy.h"
#include "kit/kit_hud.h"

namespace hf {

namespace {

Reading ReadHud(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  auto* hud = ctx.engine().world().FindObjectOfType<KitHud>();
  if (!hud) return Reading::Fail("no match display");
  if (head == "kit.hud.hit-marker") return Reading::Of(hud->HitMarkerShown());
  if (head == "kit.hud.kill-marker") return Reading::Of(hud->KillMarkerShown());
  if (head == "kit.hud.low-health") return Reading::Of(hud->LowHealthShown());
  return Reading::Fail("kit.hud takes .hit-marker, .kill-marker or .low-health");
}

Reading ReadEnemiesFired(DriverContext& ctx, const std::string&, const DriverArgs&) {
  int fired = 0;
  for (auto* c : ctx.engine().world().FindComponents(FpsEnemy::kTypeName))
    fired += static_cast<FpsEnemy*>(c)->LastShotTime() >= 0;
  return Reading::Of(fired);
}

}  // namespace

void RegisterKitHudExpressionExtension() {
  RegisterDriverExpression("kit.hud", ReadHud);
  RegisterDriverExpression("kit.enemies-fired", ReadEnemiesFired);
}

}  // namespace hf
