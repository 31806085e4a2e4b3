#pragma once
// The memory downloaded pictures may hold at once. A texture made by Keep
// counts against the budget until its last holder lets it go, so however many
// banners a screen carries, their pictures stay within the limit.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/net/picture.h"
#include "platform/render/texture.h"

namespace hf {

// With the decode work limit this keeps promotion pictures under 32 MiB in all.
inline constexpr size_t kPictureBudgetBytes = size_t{20} << 20;

class PictureBudget : public Service {
 public:
  explicit PictureBudget(Engine&) {}

  size_t Used() const { return *used_; }
  size_t Free() const { return kPictureBudgetBytes - *used_; }
  // Null when the picture does not fit in what is free.
  std::shared_ptr<Texture> Keep(Picture picture, std::string name);

 private:
  // Shared with the textures' deleters, which may outlive the engine.
  std::shared_ptr<size_t> used_ = std::make_shared<size_t>(0);
};

}  // namespace hf
