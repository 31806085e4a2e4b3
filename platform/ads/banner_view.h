#pragma once
// A banner view: a rectangle of the screen anchored at one of seven positions.
#include "platform/ads/ad_request.h"

namespace hf {

// The network's own position codes.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

struct AdSize {
  static constexpr int kFullWidth = -1;
  enum class Kind { Fixed, AnchoredAdaptive };

  Kind kind = Kind::Fixed;
  int width = 320;
  int height = 50;

  static AdSize Banner() { return {Kind::Fixed, 320, 50}; }
  static AdSize MediumRectangle() { return {Kind::Fixed, 300, 250}; }
  static AdSize Custom(int w, int h) { return {Kind::Fixed, w, h}; }
  // The network picks the height for the width; kFullWidth spans the screen in its current orientation.
  static AdSize AnchoredAdaptive(int w) { return {Kind::AnchoredAdaptive, w, 0}; }
  bool operator==(const AdSize&) const = default;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

}  // namespace hf
