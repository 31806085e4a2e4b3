#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

HF_DEFINE_COMPONENT(RectTransform)
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("size", &RectTransform::size);
}

HF_DEFINE_COMPONENT(Canvas)
void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("renderMode", &Canvas::renderMode);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("worldCamera", &Canvas::worldCamera);
}

HF_DEFINE_COMPONENT(Text)
void Text::Reflect(TypeBuilder<Text>& t) {
  ReflectGraphic(t);
  t.Field("text", &Text::text);
  t.Field("fontSize", &Text::fontSize);
  t.Field("alignment", &Text::alignment);
}

HF_DEFINE_RECORD(Texture)
void Texture::Reflect(TypeBuilder<Texture>& t) {
  t.Field("name", &Texture::name);
  t.Field("width", &Texture::width);
  t.Field("height", &Texture::height);
}

HF_DEFINE_COMPONENT(Image)
void Image::Reflect(TypeBuilder<Image>& t) {
  ReflectGraphic(t);
  t.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  t.Field("picture", &Image::picture);
  t.Field("filled", &Image::filled);
}

void Image::SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

}  // namespace hf
