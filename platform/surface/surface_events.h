#pragma once
// The events every backend reports the same way, handled in one place in the
// order they came, between the input that came before and after them.
namespace hf {

class Engine;

enum class SurfaceEvent {
  FocusLost,    // another window or app has the player: every key, button and finger is let go
  FocusGained,  // back
  Hidden,       // the page or app is out of sight and may never come back: focus lost, and the store saved
};

void HandleSurfaceEvent(Engine& engine, SurfaceEvent event);

// The screen's shape as of this pass, before its events and frames: they lay
// out on it, and an upright screen holds game time.
struct ScreenShape;
void TellScreen(Engine& engine, const ScreenShape& shape);

}  // namespace hf
