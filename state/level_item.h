#pragma once
// One level of the catalog.
#include <string>

#include "platform/core/reflection.h"

namespace hf {

class LevelItem : public Reflectable {
  HF_RECORD(LevelItem)
 public:
  LevelItem() = default;
  LevelItem(std::string id, std::string name, bool isLocked, int totalEnemies, int timeSeconds, int maxReward,
            std::string description)
      : Id(std::move(id)),
        Name(std::move(name)),
        IsLocked(isLocked),
        TotalEnemies(totalEnemies),
        TimeSeconds(timeSeconds),
        MaxReward(maxReward),
        Description(std::move(description)) {}

  std::string Id;  // 1-based level number as decimal text
  std::string Name;
  bool IsLocked = true;
  int TotalEnemies = 0;  // deaths that win the level, whatever the description says
  int TimeSeconds = 0;
  int MaxReward = 0;
  std::string Description;
};

}  // namespace hf
