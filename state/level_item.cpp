#include "state/level_item.h"

namespace hf {

HF_DEFINE_RECORD(LevelItem)
void LevelItem::Reflect(TypeBuilder<LevelItem>& t) {
  t.Field("Id", &LevelItem::Id);
  t.Field("Name", &LevelItem::Name);
  t.Field("IsLocked", &LevelItem::IsLocked);
  t.Field("TotalEnemies", &LevelItem::TotalEnemies);
  t.Field("TimeSeconds", &LevelItem::TimeSeconds);
  t.Field("MaxReward", &LevelItem::MaxReward);
  t.Field("Description", &LevelItem::Description);
}

}  // namespace hf
