/*
 * Maps an Ease and a progress value to an eased value, and eases to and from their names, through
 * one constexpr table indexed by enumerator. Most In curves are written out, and templates derive
 * nearly all Out and InOut forms from them at compile time. Evaluate settles everything outside
 * (0, 1) before calling a curve, so the curves themselves need not be exact at the ends.
 */
#include "platform/tween/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace hf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // Penner's overshoot, about 10 %
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot for each half

using Curve = float (*)(float);

// Builds the Out and InOut forms from an In curve.
template <Curve In>
float OutOf(float t) {
  // Turns the In curve half a turn about (0.5, 0.5): OutQuad at 0.25 gives 1 - 0.75 * 0.75 =
  // 0.4375.
  return 1 - In(1 - t);
}
template <Curve In>
float InOutOf(float t) {
  // Each half is a whole curve at half size, and they meet at 0.5 because In(1) is 1. InOutQuad
  // gives 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// Starts at 2^-10, about 0.001, not at 0; Evaluate supplies the exact 0.
float InExpo(float t) { return std::exp2(10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// Negative until t passes kBack / (kBack + 1), about 0.63; that is the pull back before the start.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
// Dips to about -0.2, which InOutOf halves to the same 0.1 that InBack reaches.
float InBackInOut(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
// The offset 10.75 puts the sine at -1 when t is 1, so the curve ends on 1. The 11.125 below does
// the same for its longer period.
float InElastic(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3)); }
float InElasticInOut(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 11.125f) * (2 * kPi / 4.5f)); }

// Four parabolic hops, each lower than the one before.
float OutBounce(float t) {
  // n is d squared, so the first hop reaches exactly 1 at t = 1 / d. The later centres and heights
  // also make neighbouring hops meet at 1; t = 0.5 falls in the second and gives about 0.766.
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  const auto hop = [](float u, float height) { return n * u * u + height; };
  if (t < 1 / d) return hop(t, 0);
  if (t < 2 / d) return hop(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return hop(t - 2.25f / d, 0.9375f);
  return hop(t - 2.625f / d, 0.984375f);
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

struct EaseEntry {
  Ease ease;
  std::string_view name;
  Curve curve;
};

constexpr std::array<EaseEntry, kEaseCount> kEases = {{
    {Ease::Linear, "Linear", Linear},
    {Ease::InSine, "InSine", InSine},
    {Ease::OutSine, "OutSine", OutOf<InSine>},
    {Ease::InOutSine, "InOutSine", InOutOf<InSine>},
    {Ease::InQuad, "InQuad", InQuad},
    {Ease::OutQuad, "OutQuad", OutOf<InQuad>},
    {Ease::InOutQuad, "InOutQuad", InOutOf<InQuad>},
    {Ease::InCubic, "InCubic", InCubic},
    {Ease::OutCubic, "OutCubic", OutOf<InCubic>},
    {Ease::InOutCubic, "InOutCubic", InOutOf<InCubic>},
    {Ease::InQuart, "InQuart", InQuart},
    {Ease::OutQuart, "OutQuart", OutOf<InQuart>},
    {Ease::InOutQuart, "InOutQuart", InOutOf<InQuart>},
    {Ease::InQuint, "InQuint", InQuint},
    {Ease::OutQuint, "OutQuint", OutOf<InQuint>},
    {Ease::InOutQuint, "InOutQuint", InOutOf<InQuint>},
    {Ease::InExpo, "InExpo", InExpo},
    {Ease::OutExpo, "OutExpo", OutOf<InExpo>},
    {Ease::InOutExpo, "InOutExpo", InOutOf<InExpo>},
    {Ease::InCirc, "InCirc", InCirc},
    {Ease::OutCirc, "OutCirc", OutOf<InCirc>},
    {Ease::InOutCirc, "InOutCirc", InOutOf<InCirc>},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", OutOf<InBack>},
    {Ease::InOutBack, "InOutBack", InOutOf<InBackInOut>},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutOf<InElastic>},
    {Ease::InOutElastic, "InOutElastic", InOutOf<InElasticInOut>},
    {Ease::InBounce, "InBounce", InBounce},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce", InOutOf<InBounce>},
}};

// EntryOf indexes by enumerator value, so a swapped row would pick the wrong curve. A row left out
// also fails, since the zeroed entry at the end reads as Linear.
constexpr bool TableFollowsEnumOrder() {
  for (int i = 0; i < kEaseCount; ++i) {
    if (static_cast<int>(kEases[i].ease) != i) return false;
  }
  return true;
}
static_assert(TableFollowsEnumOrder(), "kEases must list every Ease in declaration order");

const EaseEntry* EntryOf(Ease ease) {
  // A negative value wraps to a huge index, so the one comparison below rejects both ends.
  const auto index = static_cast<std::size_t>(ease);
  return index < kEases.size() ? &kEases[index] : nullptr;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  const EaseEntry* entry = EntryOf(ease);
  // A value outside the enum moves linearly.
  return entry ? entry->curve(t) : t;
}

// The match is exact, including case: "outquad" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (const EaseEntry& entry : kEases) {
    if (entry.name == name) return entry.ease;
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  const EaseEntry* entry = EntryOf(ease);
  return entry ? entry->name : std::string_view();
}

}  // namespace hf
