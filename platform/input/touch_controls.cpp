/*
 * Down gives a finger a role by where it lands, and Move and Up then go by its id alone. Drags add
 * up in look_ and a reload touch sets reload_, both kept until the matching Take call clears them,
 * while stick, fire and jump are read from the fingers still down.
 */
#include "platform/input/touch_controls.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace hf {

namespace {

bool In(const std::optional<UiRect>& zone, Vec2 at) { return zone && zone->Contains(at); }

}  // namespace

bool TouchControls::Down(int id, Vec2 at, const TouchZones& zones) {
  if (Holds(id) || !zones.area.Contains(at)) return false;
  // The first match wins, so buttons beat the halves, and fire beats reload where they overlap. A
  // second finger in the left half looks, because only one can hold the stick.
  Role role = In(zones.fire, at)                                       ? Role::Fire
              : In(zones.reload, at)                                   ? Role::Reload
              : In(zones.jump, at)                                     ? Role::Jump
              : at.x < zones.area.Center().x && !FindRole(Role::Stick) ? Role::Stick
                                                                       : Role::Look;
  if (role == Role::Reload) reload_ = true;
  fingers_.push_back({id, role, at, at});
  return true;
}

void TouchControls::Move(int id, Vec2 at) {
  Finger* f = Find(id);
  if (!f) return;
  if (f->role == Role::Look || f->role == Role::Fire) look_ += at - f->last;
  f->last = at;
}

void TouchControls::Up(int id) {
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }),
                 fingers_.end());
}

// Unread look and reload are dropped too, or they would act after the release.
void TouchControls::LetGoAll() {
  fingers_.clear();
  look_ = {0, 0};
  reload_ = false;
}

bool TouchControls::Holds(int id) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
}

// A drag of (210, 280) divided by 140 is (1.5, 2), 2.5 long, and is cut to (0.6, 0.8). Shorter
// drags pass unchanged, so a zero length is never divided by.
Vec2 TouchControls::MoveVector() const {
  const Finger* stick = FindRole(Role::Stick);
  if (!stick) return {0, 0};
  Vec2 v = (stick->last - stick->start) / kStickRadius;
  float length = glm::length(v);
  return length > 1 ? v / length : v;
}

Vec2 TouchControls::TakeLook() {
  Vec2 look = look_;
  look_ = {0, 0};
  return look;
}

bool TouchControls::TakeReload() {
  bool r = reload_;
  reload_ = false;
  return r;
}

std::optional<StickView> TouchControls::Stick() const {
  const Finger* stick = FindRole(Role::Stick);
  if (!stick) return std::nullopt;
  return StickView{stick->start, stick->start + MoveVector() * kStickRadius};
}

bool TouchControls::Holding(Role role) const { return FindRole(role) != nullptr; }

// The pointer goes into fingers_ and is invalid once a finger is added or removed.
TouchControls::Finger* TouchControls::Find(int id) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

const TouchControls::Finger* TouchControls::FindRole(Role role) const {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [role](const Finger& f) { return f.role == role; });
  return it == fingers_.end() ? nullptr : &*it;
}

}  // namespace hf
