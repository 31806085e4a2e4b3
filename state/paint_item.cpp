#include "state/paint_item.h"

namespace hf {

HF_DEFINE_RECORD(PaintItem)
void PaintItem::Reflect(TypeBuilder<PaintItem>& t) {
  t.Field("Id", &PaintItem::Id);
  t.Field("Name", &PaintItem::Name);
  t.Field("IsLocked", &PaintItem::IsLocked);
  t.Field("Price", &PaintItem::Price);
}

}  // namespace hf
