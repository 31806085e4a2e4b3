/*
 * Reflects a paint through the field list that ShopItem shares.
 */
#include "state/paint_item.h"

namespace hf {

HF_DEFINE_RECORD(PaintItem)
void PaintItem::Reflect(TypeBuilder<PaintItem>& t) { ReflectShopItem(t); }

}  // namespace hf
