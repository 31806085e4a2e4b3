#pragma once
// Builds scene objects from a scene file (JSON). The format is described in docs/scenes.md.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace hf {

class Engine;
class SceneObject;

// A scene file that cannot be loaded: the message names the file, the object and the field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<SceneObject*> LoadSceneFile(Engine& engine, const std::filesystem::path& file);
std::vector<SceneObject*> LoadSceneText(Engine& engine, const std::string& text, const std::string& sourceName,
                                        const std::filesystem::path& includeDir = {});

// Shared assets of the run: assets/materials.json (materials by name), sound clips and mixer groups.
void LoadSharedAssets(Engine& engine, const std::filesystem::path& assetDir);

}  // namespace hf
