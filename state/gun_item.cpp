/*
 * Describes a gun through ReflectShopItem, adding no fields of its own.
 */
#include "state/gun_item.h"

namespace hf {

HF_DEFINE_RECORD(GunItem)
void GunItem::Reflect(TypeBuilder<GunItem>& t) { ReflectShopItem(t); }

}  // namespace hf
