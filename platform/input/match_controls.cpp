/*
 * Links the scene's control objects with the touch input. Zones reads their rects for the touch
 * side, and Update shows the visuals and moves the stick to follow the thumb. Start must store the
 * rest position before PlaceStick first moves the base, or letting go would not bring it back.
 */
#include "platform/input/match_controls.h"

#include "platform/engine/engine.h"
#include "platform/input/controls.h"

namespace hf {

HF_DEFINE_COMPONENT(MatchControls)
void MatchControls::Reflect(TypeBuilder<MatchControls>& t) {
  HF_FIELD(t, Visuals);
  HF_FIELD(t, StickBase);
  HF_FIELD(t, StickKnob);
  HF_FIELD(t, FireButton);
  HF_FIELD(t, ReloadButton);
  HF_FIELD(t, JumpButton);
}

namespace {

std::optional<UiRect> RectOf(const ObjectRef& o) { return o ? ScreenRect(*o.get()) : std::nullopt; }

}  // namespace

void MatchControls::Start() {
  if (StickBase) stickRest_ = StickBase->transform().localPosition;
}

void MatchControls::Update() {
  auto& controls = engine().Get<ControlInput>();
  bool byTouch = engine().Get<InputState>().LastDevice() == InputDevice::Touch;
  if (Visuals && Visuals->ActiveSelf() != byTouch) Visuals->SetActive(byTouch);
  PlaceStick(controls.Touch().Stick());
}

void MatchControls::PlaceStick(const std::optional<StickView>& stick) {
  if (!StickBase) return;
  auto& base = StickBase->transform();
  // The parent's rect is laid out only for a stick on screen: most frames have none.
  auto parent = stick && StickBase->Parent() ? ScreenRect(*StickBase->Parent()) : std::nullopt;
  if (!parent) {
    base.localPosition = stickRest_;
    if (StickKnob) StickKnob->transform().localPosition = {0, 0, 0};
    return;
  }
  // Local positions count from the parent's corner: a centre at x 300 in a parent whose x0 is 100
  // gives 200.
  base.localPosition = {stick->centre.x - parent->x0, stick->centre.y - parent->y0, 0};
  if (StickKnob)
    StickKnob->transform().localPosition = {stick->knob.x - stick->centre.x, stick->knob.y - stick->centre.y, 0};
}

TouchZones MatchControls::Zones() const {
  TouchZones zones;
  // With no rect of its own, the object uses the whole canvas; an unset button simply has no zone.
  zones.area = ScreenRect(gameObject()).value_or(CanvasRect(gameObject().world()));
  zones.fire = RectOf(FireButton);
  zones.reload = RectOf(ReloadButton);
  zones.jump = RectOf(JumpButton);
  return zones;
}

}  // namespace hf
