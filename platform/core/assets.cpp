/*
 * Looks assets up by type and name, making a missing one through its type's loader.
 */
#include "platform/core/assets.h"

namespace hf {

void Assets::Add(const std::string& type, const std::string& name, std::shared_ptr<Reflectable> asset) {
  assets_[{type, name}] = std::move(asset);
}

void Assets::AddLoader(const std::string& type, Loader loader) { loaders_[type] = std::move(loader); }

std::shared_ptr<Reflectable> Assets::Find(const std::string& type, const std::string& name) {
  auto it = assets_.find({type, name});
  if (it != assets_.end()) return it->second;
  auto l = loaders_.find(type);
  if (l == loaders_.end()) return nullptr;
  auto made = l->second(name);
  // A null result is not stored, so the loader is asked again next time.
  if (made) assets_[{type, name}] = made;
  return made;
}

}  // namespace hf
