#pragma once
// The on-screen controls of a match, as fingers work them (reference units):
// a thumb landing in the left half holds a movement stick centred where it
// landed; a finger in the right half looks by dragging; a finger on the fire
// button fires while it is held and looks as it drags; reload and jump are
// buttons under a finger. Each finger keeps the role it landed with until it
// lifts, so two or three fingers move, look and fire at once.
#include <optional>
#include <vector>

#include "platform/core/types.h"
#include "platform/ui/ui_layout.h"

namespace hf {

struct TouchZones {
  UiRect area;  // where the controls lay out: its left half moves, its right half looks
  std::optional<UiRect> fire, reload, jump;
};

struct StickView {
  Vec2 centre;
  Vec2 knob;
};

class TouchControls {
 public:
  // Thumb travel, in reference units, for a full step.
  static constexpr float kStickRadius = 140;

  // False when the finger is not for the controls (outside the area).
  bool Down(int id, Vec2 at, const TouchZones& zones);
  void Move(int id, Vec2 at);
  void Up(int id);
  void LetGoAll();
  bool Holds(int id) const;

  // -1..1 on each axis, +x right, +y forward; at most 1 long.
  Vec2 MoveVector() const;
  // What the look fingers dragged since the last call, in reference units (+y up).
  Vec2 TakeLook();
  // Whether the reload button was touched since the last call.
  bool TakeReload();
  bool FireHeld() const { return Holding(Role::Fire); }
  bool JumpHeld() const { return Holding(Role::Jump); }
  std::optional<StickView> Stick() const;

 private:
  enum class Role { Stick, Look, Fire, Reload, Jump };
  struct Finger {
    int id;
    Role role;
    Vec2 start, last;
  };
  bool Holding(Role role) const;
  Finger* Find(int id);
  const Finger* FindRole(Role role) const;

  std::vector<Finger> fingers_;
  Vec2 look_{0, 0};
  bool reload_ = false;
};

}  // namespace hf
