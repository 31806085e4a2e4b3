#pragma once
// What a full-screen ad puts on screen: a backdrop over everything, a title,
// the reward countdown and a close button, on a canvas that survives scene loads.
#include <functional>
#include <string>

#include "platform/core/scene_object.h"

namespace hf {

class World;

// The close button's handler, for the driver's press: TestAdNetwork.Close.
inline constexpr const char* kAdHandlerClass = "TestAdNetwork";
inline constexpr const char* kCloseHandler = "Close";
inline constexpr const char* kClickHandler = "Click";

class FullScreenAdView {
 public:
  struct Handlers {
    std::function<void()> close;
    std::function<void()> click;
  };
  FullScreenAdView(World& world, const std::string& title, Handlers handlers);

  // False once something removed the view from the world.
  bool Alive() const { return static_cast<bool>(root_); }
  void ShowCountdown(int seconds);
  void AllowClose();
  void Remove();
  SceneObject* Root() const { return root_.get(); }

 private:
  ObjectRef root_;
  ObjectRef countdown_;
  ObjectRef close_;
};

}  // namespace hf
