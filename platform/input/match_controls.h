#pragma once
// Marks where a match takes the player's controls: while this component is
// active in the hierarchy (the play panel is up), fingers that land off the
// UI's buttons work the on-screen controls (controls.h), and the window
// build holds the mouse. Its scene objects give the controls their places
// (their rects, anchored to the screen's edges in scene data) and their looks:
//   Visuals       shown only while the player plays by touch
//   StickBase     anchored at its parent's bottom-left; rests where the scene
//                 puts it and moves to where the thumb lands
//   StickKnob     child of StickBase, follows the thumb
//   FireButton, ReloadButton, JumpButton   the button zones
#include "platform/core/reflection.h"
#include "platform/input/touch_controls.h"

namespace hf {

class MatchControls : public Component {
  HF_COMPONENT(MatchControls)
 public:
  ObjectRef Visuals;
  ObjectRef StickBase;
  ObjectRef StickKnob;
  ObjectRef FireButton;
  ObjectRef ReloadButton;
  ObjectRef JumpButton;

  void Start() override;
  void Update() override;
  // The zones in reference units, as laid out now.
  TouchZones Zones() const;

 private:
  void PlaceStick(const std::optional<StickView>& stick);

  Vec3 stickRest_{0, 0, 0};
};

}  // namespace hf
