#pragma once
// The application around the game: quitting, the package identifier, the
// renderer's quality presets and the screen's sleep timeout.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace hf {

constexpr int kSleepNever = -1;

class Application : public Service {
 public:
  explicit Application(Engine& engine) : engine_(engine) {}
  void Quit() { engine_.RequestQuit(); }
  const std::string& PackageIdentifier() const { return engine_.config().packageIdentifier; }

  int QualityLevel() const { return quality_; }
  const std::vector<std::string>& QualityNames() const { return names_; }
  // Out-of-range indices are ignored, as the renderer does.
  void SetQualityLevel(int index);

  int SleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int t) { sleepTimeout_ = t; }

 private:
  Engine& engine_;
  int quality_ = 1;
  std::vector<std::string> names_{"Low", "Medium", "High"};
  int sleepTimeout_ = 0;
};

}  // namespace hf
