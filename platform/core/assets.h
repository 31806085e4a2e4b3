#pragma once
// Shared assets of a run (materials, clips, mixer groups, pictures), by type and name.
// Assets outlive scene loads: a material changed in one scene keeps its colour in the next.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/reflectable.h"

namespace hf {

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Reflectable>(const std::string& name)>;
  void Add(const std::string& type, const std::string& name, std::shared_ptr<Reflectable> asset);
  // Loaders make an asset the first time it is asked for (a sound file, for instance).
  void AddLoader(const std::string& type, Loader loader);
  std::shared_ptr<Reflectable> Find(const std::string& type, const std::string& name);
  template <class T>
  std::shared_ptr<T> Find(const std::string& name) {
    return std::dynamic_pointer_cast<T>(Find(T::kTypeName, name));
  }

 private:
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Reflectable>> assets_;
  std::map<std::string, Loader> loaders_;
};

}  // namespace hf
