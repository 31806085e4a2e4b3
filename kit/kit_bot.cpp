/*
 * Plays the player's rig by giving its FpsMovement a command at each Think. It picks the nearest
 * living enemy in sight as target and turns, dodges and fires at it; with none in sight it walks a
 * nav grid path toward the nearest living one. Target, timers and path carry over between calls.
 * The last command stays in force until the next Think or Release.
 */
#include "kit/kit_bot.h"

#include <algorithm>
#include <cmath>

#include "kit/aim.h"
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "kit/rig_head.h"

namespace hf {

namespace {

constexpr size_t kBotPathPoints = 48;

// Brings an angle into -180 up to 180 so that turns take the short way. From 170 to -170 the
// difference is -340: plus 180 is -160, fmod leaves it, plus 360 is 200, minus 180 is 20.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped - 180.0f;
}

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

KitBot::KitBot(Engine& engine, BotPlay play, BotTuning tuning) : engine_(engine), play_(play), tuning_(tuning) {
  path_.reserve(kBotPathPoints);
}

// Without this the movement would go on repeating the bot's last command instead of reading the
// player's controls.
void KitBot::Release() {
  auto* player = engine_.Get<KitArena>().Player();
  if (!player) return;
  if (auto* movement = player->gameObject().GetComponent<FpsMovement>()) movement->StopDriving();
}

void KitBot::Think() {
  auto& arena = engine_.Get<KitArena>();
  auto* player = arena.Player();
  if (!player) return;
  auto* movement = player->gameObject().GetComponent<FpsMovement>();
  auto* weapons = player->gameObject().GetComponent<FpsWeaponHandler>();
  if (!movement) return;
  MoveCommand command;
  // An empty command is still driven, so the player's controls stay cut off and an earlier command
  // does not linger.
  if (player->IsDead() || play_ == BotPlay::Still) return movement->Drive(command);
  float dt = static_cast<float>(engine_.clock().Step());
  auto& head = RigHead(player->gameObject());
  Vec3 eye = head.WorldPosition();
  const auto& solid = arena.Obstacles();

  FpsEnemy* target = nullptr;
  FpsEnemy* nearest = nullptr;
  float targetDistance = 1e30f, nearestDistance = 1e30f;
  for (auto* enemy : arena.Enemies()) {
    if (enemy->IsDead()) continue;
    Vec3 at = enemy->gameObject().WorldPosition();
    float distance = glm::distance(at, eye);
    // Nearest ignores sight and range, because it only gives the walk a goal; the target needs
    // both.
    if (distance < nearestDistance) nearestDistance = distance, nearest = enemy;
    if (distance < targetDistance && distance <= tuning_.sightRange && solid.ClearLine(eye, at))
      targetDistance = distance, target = enemy;
  }
  float maxTurn = tuning_.turnRate * dt;
  // Turns by at most maxTurn but returns the whole error before the turn, the larger of yaw and
  // pitch. At a turnRate of 180 and a step of 0.02 s the limit is 3.6 degrees. Without pitchToo
  // the view is brought back to level.
  auto turnToward = [&](const Vec3& direction, bool pitchToo) {
    float yaw = YawOf(player->gameObject().WorldRotation());
    float pitch = movement->State().pitch;
    float yawOff = WrapDegrees(YawOf(direction) - yaw);
    float pitchOff = pitchToo ? PitchOf(direction) - pitch : -pitch;
    command.yawDelta = std::clamp(yawOff, -maxTurn, maxTurn);
    command.pitchDelta = std::clamp(pitchOff, -maxTurn, maxTurn);
    return std::max(std::abs(yawOff), std::abs(pitchOff));
  };

  // A change of target, or losing it, restarts the reaction time.
  if (target != target_) target_ = target, onTargetFor_ = 0;
  // Cleared after target_ is noted, so an unarmed bot takes the walking branch and does not shoot.
  if (play_ == BotPlay::Unarmed) target = nullptr;
  if (target) {
    Vec3 aim = target->gameObject().WorldPosition() - eye;
    float off = turnToward(aim, true);
    onTargetFor_ += dt;
    // On target before this frame's turn, and it has taken the target in: the trigger goes.
    if (weapons && off <= tuning_.aimTolerance && onTargetFor_ >= tuning_.reactionSeconds) weapons->Fire();
    dodgeTimer_ -= dt;
    if (dodgeTimer_ <= 0) dodgeSign_ = -dodgeSign_, dodgeTimer_ = 1.2f;
    command.strafe = dodgeSign_;
    // An empty path makes the walking branch search anew as soon as the target is lost, whatever
    // the timer says.
    path_.clear();
  } else if (nearest) {
    repathTimer_ -= dt;
    Vec3 feet = player->gameObject().WorldPosition();
    if (repathTimer_ <= 0 || pathIndex_ >= path_.size()) {
      // The margin of 0.1 keeps the path a little off the walls: a body of 0.4 walks a grid baked
      // for 0.5.
      arena.Navigation(player->BodyRadius + 0.1f)
          .FindPath(feet, nearest->gameObject().WorldPosition(), path_, kBotPathPoints);
      pathIndex_ = 0;
      repathTimer_ = 1;
    }
    while (pathIndex_ < path_.size() && glm::length(Flat(path_[pathIndex_] - feet)) < 0.4f) ++pathIndex_;
    if (pathIndex_ < path_.size()) {
      float off = turnToward(Flat(path_[pathIndex_] - feet), false);
      // Slows down while facing well away from the next point, so it turns nearly on the spot
      // instead of swinging wide.
      command.forward = off < 45 ? 1.0f : 0.2f;
    }
  }
  movement->Drive(command);
}

}  // namespace hf
