#pragma once
// The fixed catalog of the build: four guns, ten paints, twenty levels.
// Every call makes a new list of new records; nothing is shared between calls.
#include <memory>
#include <vector>

#include "state/gun_item.h"
#include "state/level_item.h"
#include "state/paint_item.h"

namespace hf {

using GunList = std::vector<std::shared_ptr<GunItem>>;
using PaintList = std::vector<std::shared_ptr<PaintItem>>;
using LevelList = std::vector<std::shared_ptr<LevelItem>>;

class DataProvider {
 public:
  static GunList GetVehiclesDataList();
  static PaintList GetPaintsDataList();
  static LevelList GetLevelsDataList();
};

}  // namespace hf
