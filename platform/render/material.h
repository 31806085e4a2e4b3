#pragma once
// A material: named colour properties ("_Color" is the main one), shared by
// reference between every renderer and image that uses it.
#include <map>
#include <string>

#include "platform/core/reflection.h"

namespace hf {

class Material : public Reflectable {
  HF_RECORD(Material)
 public:
  std::string name;
  // 0 lit by the scene's light; 1 glows in its own colour (a muzzle flash, a visor).
  float emission = 0;

  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
  // The main colour, "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetMainColor(Color c) { SetColor("_Color", c); }

 private:
  std::map<std::string, Color> colors_;
};

}  // namespace hf
