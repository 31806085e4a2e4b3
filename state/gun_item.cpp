#include "state/gun_item.h"

namespace hf {

HF_DEFINE_RECORD(GunItem)
void GunItem::Reflect(TypeBuilder<GunItem>& t) {
  t.Field("Id", &GunItem::Id);
  t.Field("Name", &GunItem::Name);
  t.Field("IsLocked", &GunItem::IsLocked);
  t.Field("Price", &GunItem::Price);
}

}  // namespace hf
