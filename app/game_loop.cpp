/*
 * Runs a game session over a surface, either in real time or for a counted number of frames. A
 * real-time pass polls the surface, asks the pacer how many fixed steps are due, runs them, writes
 * new saves through and draws one picture. Counted runs leave the pacer out and pair each frame
 * with a picture. Both finish through End, whose flag stops later passes.
 */
#include "app/game_loop.h"

#include <cerrno>
#include <iostream>

#include "platform/app/application.h"
#include "platform/clock/start_up_marks.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/input/input_state.h"
#include "platform/render/dynamic_resolution.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_device.h"
#include "platform/surface/surface_events.h"

namespace hf {

namespace {

SessionOptions SavingAs(SessionOptions options, SaveWriting saves) {
  options.saveWriting = saves;
  return options;
}

}  // namespace

// The pacer reads its step from session_ because `options` has been moved from by then, so
// session_ must stay declared before pacer_.
GameLoop::GameLoop(Surface& surface, SessionOptions options, bool touchUi)
    : surface_(surface),
      session_(SavingAs(std::move(options), surface.Saves())),
      pacer_(session_.options().stepSeconds, kMaxStepsPerDraw) {
  if (surface_.StoreUnreadable()) {
    // Runs on defaults, saves nothing and says so.
    session_.device().Get<StoreDisk>().faults->Fail(store::FileOp::OpenRead, EIO);
    // Boots again on the same device without saving, so the store is now opened with the read
    // fault in place.
    session_.Crash();
  }
  MarkStartUp("engine booted");
  if (touchUi) engine().Get<InputState>().SetLastDevice(InputDevice::Touch);
  surface_.DescribeTo(engine());
  surface_.StartAudio(engine());
  MarkStartUp("audio up");
  surface_.InstallOutlets(engine());
  // Read last, so that the time spent booting is not counted as frames due.
  last_ = surface_.Seconds();
}

void GameLoop::RunRealTime() {
  // Dynamic resolution keeps each picture inside the engine's step.
  surface_.renderer().SetFrameBudget(FrameBudgetFor(session_.options().stepSeconds));
  lastPicture_ = surface_.Seconds();
  surface_.RunPasses([this] { return Pass(); });
}

bool GameLoop::Pass() {
  if (!PollSurface() || Leaving()) {
    End();
    return false;
  }
  double now = surface_.Seconds();
  int steps = pacer_.Advance(now - last_);
  last_ = now;
  if (steps == 0) {
    surface_.Wait(pacer_.UntilNextStep());
    return true;
  }
  // A frame may ask to quit: if the second of three due does, the third is not run.
  for (int i = 0; i < steps && !Leaving(); ++i) RunFrame();
  WriteThroughSaves();
  if (Leaving()) {
    End();
    return false;
  }
  // Passes with no step due leave lastPicture_ alone: pictures at 1.000 and 1.017 with an idle
  // pass at 1.008 report 0.017.
  surface_.renderer().AddFrameTime(now - lastPicture_);
  lastPicture_ = now;
  DrawAndPresent();
  return true;
}

int GameLoop::RunCounted(int frames, const std::optional<std::filesystem::path>& screenshot) {
  for (int i = 0; i < frames && !Leaving(); ++i) {
    if (!PollSurface()) {
      if (screenshot) std::cerr << "huefire: the window was closed before the screenshot\n";
      End();
      return screenshot ? 1 : 0;
    }
    RunFrame();
    WriteThroughSaves();
    DrawAndPresent();
  }
  int code = 0;
  if (screenshot) {
    // Gives the screenshot a picture even when `frames` is 0 or a quit ended the loop early.
    Draw();
    std::string why;
    if (!surface_.SaveScreenshot(*screenshot, why)) {
      std::cerr << "huefire: screenshot not saved: " << why << "\n";
      code = 1;
    }
  }
  End();
  return code;
}

void GameLoop::DrawnFrame() {
  PollSurface();
  session_.RunFrame();
  Draw();
}

void GameLoop::Draw() {
  // Read for every picture, so a quality chosen in the settings shows in the next one.
  surface_.Draw(engine(), engine().Get<Application>().QualityLevel());
}

void GameLoop::End() {
  if (ended_) return;
  ended_ = true;
  session_.Shutdown();
  // Follows Shutdown, which saves the store, and does not depend on the save count.
  surface_.StoreSaved();
  surface_.Ended();
}

bool GameLoop::PollSurface() {
  TellScreen(engine(), surface_.Shape());
  surface_.MirrorStore(session_.device());
  bool stay = surface_.Poll(engine());
  WriteThroughSaves();
  return stay;
}

void GameLoop::RunFrame() {
  if (!session_.SceneStarted()) {
    session_.StartFirstScene();
    MarkStartUp("first scene loaded");
  }
  session_.RunFrame();
}

void GameLoop::DrawAndPresent() {
  surface_.HoldPointerFor(engine());
  Draw();
  if (!presented_) MarkStartUp("first picture drawn");
  surface_.Present();
  // The benchmark's end point: the first picture handed to the screen.
  if (!presented_) MarkStartUp("first picture");
  presented_ = true;
}

void GameLoop::SaveNow() {
  if (ended_) return;
  engine().store().Save();
  WriteThroughSaves();
}

void GameLoop::WriteThroughSaves() {
  int saves = engine().store().SaveCount();
  if (saves == writtenSaves_) return;
  // Several saves since the last call share one write: a count going from 3 to 5 calls StoreSaved
  // once.
  writtenSaves_ = saves;
  surface_.StoreSaved();
}

}  // namespace hf
