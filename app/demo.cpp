#include "app/demo.h"

#include <iostream>

#include "platform/scene/scene_manager.h"

namespace hf {

int RunDemo(const SessionOptions& options) {
  GameSession session(options);
  for (int i = 0; i < 60; ++i) session.RunFrame();
  std::cout << "scene: " << session.engine().scenes().ActiveScene() << "\n";
  session.Shutdown();
  return 0;
}

}  // namespace hf
