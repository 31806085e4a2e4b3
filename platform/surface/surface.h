#pragma once
// What a backend (the window build's SDL2, the phone build's browser) gives
// the game's one loop (app/game_loop.h): input and events, the screen's shape,
// pictures drawn at a graphics quality, real time, the sound output and the
// outward links. Each backend implements it in its own folder and is made by
// OpenSurface (open_surface.h); nothing above knows which one runs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/screen_shape.h"

namespace hf {

class DesktopRenderer;
class Device;

class Surface {
 public:
  virtual ~Surface();

  // Once the session has booted: says in the log what draws; opens the sound
  // output (in the browser on the player's first touch, as browsers ask);
  // puts the backend's own opener and share sheet behind links and shares.
  virtual void DescribeTo(Engine& engine) = 0;
  virtual void StartAudio(Engine& engine) = 0;
  virtual void InstallOutlets(Engine& engine) = 0;
  // How the store's saves are written here (the browser build has no threads).
  virtual SaveWriting Saves() const = 0;

  // The screen in drawable pixels, with its safe area, as of now.
  virtual ScreenShape Shape() = 0;
  // Hands the engine what came in since the last call, in the order it came;
  // focus and visibility go through HandleSurfaceEvent (surface_events.h).
  // False once the player has asked to leave.
  virtual bool Poll(Engine& engine) = 0;
  // After a pass's frames: holds the pointer for the match while the controls want it.
  virtual void HoldPointerFor(Engine& engine) = 0;
  // One picture of the world at graphics quality `qualityLevel` (0 low .. 2 high).
  virtual void Draw(Engine& engine, int qualityLevel) = 0;
  virtual void Present() = 0;
  virtual DesktopRenderer& renderer() = 0;
  // The last drawn picture, RGBA, top row first (call before Present); empty where it cannot be read.
  virtual std::vector<uint8_t> ReadPicture(int& width, int& height) const;
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& why) const;

  // Real time in seconds.
  virtual double Seconds() const = 0;
  // Gives the processor back until the next step is due.
  virtual void Wait(double seconds) = 0;
  // Whether the store's copy beyond the data folder could not be read at start (the session
  // then runs as on a disk that cannot read); and, before each pass, how that copy fares.
  virtual bool StoreUnreadable() const { return false; }
  virtual void MirrorStore(Device&) {}
  // The store has saved: where a save is not yet durable (the browser's
  // IndexedDB), the backend writes it through now.
  virtual void StoreSaved() {}
  // Calls `pass` until it returns false: in a plain loop, or once per browser
  // frame (then it returns at once and the page keeps calling).
  virtual void RunPasses(std::function<bool()> pass) = 0;
  // The game has ended for good (the page says how to come back).
  virtual void Ended() {}
};

}  // namespace hf
