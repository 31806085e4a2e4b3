#pragma once

#include <optional>
#include <string_view>

namespace hf {

// Easing curves in the usual Penner families. Names are the enumerator names.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress along the curve for t in [0, 1]. t is clamped to that range, and the
// ends are exact (0 at 0, 1 at 1) for every kind, so a finished tween lands on
// its target. Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace hf
