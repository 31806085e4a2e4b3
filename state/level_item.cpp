/*
 * Lists the level record's fields for reflection, in the order in which the class declares them.
 */
#include "state/level_item.h"

namespace hf {

HF_DEFINE_RECORD(LevelItem)
void LevelItem::Reflect(TypeBuilder<LevelItem>& t) {
  HF_FIELD(t, Id);
  HF_FIELD(t, Name);
  HF_FIELD(t, IsLocked);
  HF_FIELD(t, TotalEnemies);
  HF_FIELD(t, TimeSeconds);
  HF_FIELD(t, MaxReward);
  HF_FIELD(t, Description);
}

}  // namespace hf
