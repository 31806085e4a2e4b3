#pragma once
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace hf {

class Image : public Graphic {
  HF_COMPONENT(Image)
 public:
  std::shared_ptr<Texture> picture;
  bool filled = false;  // drawn filled left to right by fillAmount

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // kept within 0..1

 private:
  float fillAmount_ = 1;
};

}  // namespace hf
