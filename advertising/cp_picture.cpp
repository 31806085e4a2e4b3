#include "advertising/cp_picture.h"

#include <cmath>
#include <optional>

#include "platform/net/picture_budget.h"
#include "platform/net/texture_from_picture.h"
#include "platform/net/web_service.h"
#include "platform/ui/ui_layout.h"

namespace hf {

std::shared_ptr<PictureDecode> StartPromotionPicture(Engine& engine, std::string bytes, const SceneObject* slot) {
  auto side = [](float from, float to) { return static_cast<int>(std::ceil(std::abs(to - from))); };
  std::optional<UiRect> placed = slot ? ScreenRect(*slot) : std::nullopt;
  UiRect rect = placed.value_or(kScreenRect);
  // A slot laid out to nothing yet would shrink the picture to a dot.
  if (side(rect.x0, rect.x1) < 1 || side(rect.y0, rect.y1) < 1) rect = kScreenRect;
  PictureFit fit;
  fit.maxWidth = side(rect.x0, rect.x1);
  fit.maxHeight = side(rect.y0, rect.y1);
  // The room is checked again when the picture arrives: others may have taken it meanwhile.
  return engine.Get<WebService>().Decode(std::move(bytes), WithinBudget(fit, &engine.Get<PictureBudget>()));
}

std::shared_ptr<Texture> PromotionTexture(Engine& engine, PictureDecode& decode, std::string name) {
  PictureResult decoded = decode.TakeResult();
  if (!decoded.picture) engine.log().Write("cross-promotion: picture refused: " + decoded.error);
  return TextureFromResult(std::move(decoded), std::move(name), &engine.Get<PictureBudget>());
}

}  // namespace hf
