#include "platform/ui/portrait_hint.h"

#include <algorithm>

namespace hf {

namespace {

constexpr Color kBackground{0.06f, 0.08f, 0.12f, 1};
constexpr Color kPhone{0.93f, 0.95f, 1, 1};
constexpr Color kScreen{0.16f, 0.2f, 0.3f, 1};
constexpr Color kArrow{1, 0.76f, 0.1f, 1};

UiRect Centred(Vec2 c, float w, float h) { return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2}; }

// A phone outline: the body, its screen, a home button dot on the short edge.
void AddPhone(std::vector<HintQuad>& out, Vec2 c, float w, float h, float edge) {
  out.push_back({Centred(c, w, h), kPhone});
  out.push_back({Centred(c, w - 2 * edge, h - 2 * edge * 2.2f), kScreen});
}

}  // namespace

PortraitHint LayOutPortraitHint(const ScreenShape& shape) {
  PortraitHint hint;
  hint.background = kBackground;
  Vec2 size = shape.Size();
  float unit = std::min(size.x, size.y) / 10;  // a tenth of the short side
  Vec2 mid{size.x / 2, size.y / 2 + unit * 1.5f};
  // Upright phone on the left, the same phone on its side on the right, an arrow between.
  AddPhone(hint.quads, {mid.x - unit * 2.6f, mid.y}, unit * 1.6f, unit * 3, unit * 0.15f);
  AddPhone(hint.quads, {mid.x + unit * 2.2f, mid.y}, unit * 3, unit * 1.6f, unit * 0.15f);
  // The shaft, then its head in narrowing strips (quads only), clear of the phone on its side.
  hint.quads.push_back({Centred({mid.x - unit * 0.4f, mid.y}, unit * 1.1f, unit * 0.28f), kArrow});
  constexpr int kHeadStrips = 6;
  const float strip = unit * 0.075f;
  for (int i = 0; i < kHeadStrips; ++i) {
    float height = unit * 0.84f * (1 - static_cast<float>(i) / kHeadStrips);
    float x = mid.x + unit * 0.15f + strip * (static_cast<float>(i) + 0.5f);
    hint.quads.push_back({Centred({x, mid.y}, strip * 1.05f, height), kArrow});
  }
  hint.text = kPortraitHintText;
  hint.fontSize = unit * 0.9f;
  hint.textRect = Centred({size.x / 2, mid.y - unit * 3.2f}, size.x * 0.9f, unit * 2.4f);
  hint.textColor = kPhone;
  return hint;
}

}  // namespace hf
