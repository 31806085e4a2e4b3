/*
 * Turns a backend's focus, visibility and shape reports into calls on the engine's input state,
 * screen and store.
 */
#include "platform/surface/surface_events.h"

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/store/pref_store.h"
#include "platform/ui/screen.h"

namespace hf {

void HandleSurfaceEvent(Engine& engine, SurfaceEvent event) {
  switch (event) {
    // Hidden shares these steps and then saves as well; a plain FocusLost writes nothing.
    case SurfaceEvent::FocusLost:
    case SurfaceEvent::Hidden:
      engine.Get<InputState>().ReleaseAll();
      engine.Get<Screen>().SetFocused(false);
      // Keeps what the player has.
      if (event == SurfaceEvent::Hidden) engine.store().Save();
      break;
    // Only the focus flag comes back: input released on the loss is not pressed again here.
    case SurfaceEvent::FocusGained: engine.Get<Screen>().SetFocused(true); break;
  }
}

void TellScreen(Engine& engine, const ScreenShape& shape) {
  auto& screen = engine.Get<Screen>();
  screen.SetSize(shape.width, shape.height);
  screen.SetSafeInset(shape.safeInset);
  screen.SetPixelsPerPoint(shape.pixelsPerPoint);
  screen.SetSafeEdges(shape.edges);
}

}  // namespace hf
