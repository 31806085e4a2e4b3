/*
 * Lists the fields that reflection sees for the UI components and for Texture, and holds the one
 * setter that limits its value.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

HF_DEFINE_COMPONENT(RectTransform)
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  HF_FIELD(t, anchorMin);
  HF_FIELD(t, anchorMax);
  HF_FIELD(t, size);
}

HF_DEFINE_COMPONENT(Canvas)
void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  HF_FIELD(t, renderMode);
  HF_FIELD(t, sortingOrder);
  HF_FIELD(t, worldCamera);
}

HF_DEFINE_COMPONENT(Text)
void Text::Reflect(TypeBuilder<Text>& t) {
  // Graphic has no Reflect of its own, so each component derived from it must make this call to
  // register the colour and raycastTarget.
  ReflectGraphic(t);
  HF_FIELD(t, text);
  HF_FIELD(t, fontSize);
  HF_FIELD(t, alignment);
}

HF_DEFINE_RECORD(Texture)
void Texture::Reflect(TypeBuilder<Texture>& t) {
  HF_FIELD(t, name);
  HF_FIELD(t, width);
  HF_FIELD(t, height);
}

HF_DEFINE_COMPONENT(Image)
void Image::Reflect(TypeBuilder<Image>& t) {
  ReflectGraphic(t);
  // Registered with its setter because the value behind it is private and has to stay in range.
  HF_PROPERTY(t, fillAmount, SetFillAmount);
  HF_FIELD(t, picture);
  HF_FIELD(t, filled);
}

// 1.2 is stored as 1 and -0.3 as 0.
void Image::SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

}  // namespace hf
