#pragma once
// Loading scenes by name. A load asked for during a frame is carried out at
// the end of that frame: the previous scene's objects go (except those that
// survive scene loads), the new scene's objects are made from its scene file
// and their creation steps run; their start steps run before their first frame.
#include <optional>
#include <string>

namespace hf {

class Engine;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}
  void LoadScene(const std::string& name) { pending_ = name; }
  bool HasPendingLoad() const { return pending_.has_value(); }
  // The frame's "scene load" step; also used to load the first scene.
  void PerformPendingLoad();
  void LoadNow(const std::string& name);
  const std::string& ActiveScene() const { return active_; }
  int LoadCount() const { return loads_; }

 private:
  Engine& engine_;
  std::optional<std::string> pending_;
  std::string active_;
  int loads_ = 0;
};

}  // namespace hf
