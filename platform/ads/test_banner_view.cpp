/*
 * Builds a banner as an ad canvas holding one coloured content element with a label, and switches
 * those parts on and off. Two states are independent: the root's active flag says whether the
 * banner is shown, and the fill flag says whether its image and label are visible, so a load may
 * answer before or after Show. Once Destroy has emptied the object references, the other calls no
 * longer touch the scene.
 */
#include "platform/ads/test_banner_view.h"

#include <algorithm>

#include "platform/ads/ad_ui_parts.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace hf {

namespace {

Vec2 AnchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return {0.5f, 1};
    case AdPosition::Bottom: return {0.5f, 0};
    case AdPosition::TopLeft: return {0, 1};
    case AdPosition::TopRight: return {1, 1};
    case AdPosition::BottomLeft: return {0, 0};
    case AdPosition::BottomRight: return {1, 0};
    case AdPosition::Center: break;
  }
  return {0.5f, 0.5f};
}

// Adaptive heights follow the standard banner, full banner and leaderboard heights.
float AdaptiveHeight(float width) { return width < 468 ? 50.0f : width < 728 ? 60.0f : 90.0f; }

// A fixed size is taken as it stands. Otherwise the height comes from the width alone: 467 gives
// 50, 468 gives 60 and 728 gives 90.
Vec2 SizeOf(AdSize size) {
  if (size.kind == AdSize::Kind::Fixed) return {float(size.width), float(size.height)};
  float width = size.width == AdSize::kFullWidth ? kReferenceWidth : float(size.width);
  return {width, AdaptiveHeight(width)};
}

}  // namespace

const char* BannerStateName(BannerState state) {
  switch (state) {
    case BannerState::Hidden: return "hidden";
    case BannerState::Shown: return "shown";
    case BannerState::None: break;
  }
  return "none";
}

UiRect BannerRect(AdSize size, AdPosition position) {
  Vec2 anchor = AnchorOf(position), extent = SizeOf(size);
  Vec2 at = anchor * Vec2(kReferenceWidth, kReferenceHeight);
  // The anchor also serves as the pivot, which keeps the banner inside the screen: BottomRight at
  // 320x50 starts at x = kReferenceWidth - 320, y = 0.
  Vec2 lo = at - anchor * extent;
  return {lo.x, lo.y, lo.x + extent.x, lo.y + extent.y};
}

TestBannerView::TestBannerView(TestAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(network), adUnitId_(std::move(adUnitId)) {
  auto* root = MakeAdCanvas(network.engine().world(), "Banner " + adUnitId_, kBannerSortingOrder);
  Vec2 anchor = AnchorOf(position), extent = SizeOf(size);
  // The last value moves the element inward by half its extent; for Top at 320x50 it is (0, -25).
  auto* content = MakeUiElement(*root, "Content", UiPlacement{anchor, anchor, extent, (Vec2(0.5f) - anchor) * extent});
  AddImage(*content, Color{0.95f, 0.8f, 0.2f, 1});
  // The label fits on one line of the smallest banner (50 high).
  int labelSize = std::min(30, static_cast<int>(extent.y * 0.45f));
  AddLabel(*content, "Test banner " + std::to_string(int(extent.x)) + "x" + std::to_string(int(extent.y)), labelSize);
  root->SetActive(false);
  root_ = root;
  content_ = content;
  Fill(false);
}

TestBannerView::~TestBannerView() { Destroy(); }

void TestBannerView::LoadAd(const AdRequest& request) {
  // The pending answer holds only a weak reference, so it does not keep the view alive. The view
  // must be owned by a shared_ptr, or the lock fails and the answer is dropped.
  std::weak_ptr<TestBannerView> self = weak_from_this();
  network_.Request(AdFormat::Banner, adUnitId_, request, [self](const std::optional<LoadAdError>& error) {
    if (auto view = self.lock()) view->Fill(!error);
  });
}

// A later load that fails blanks a banner that was filled before.
void TestBannerView::Fill(bool filled) {
  filled_ = filled;
  auto* content = content_.get();
  if (!content) return;
  content->GetComponent<Image>()->SetEnabled(filled);
  if (auto* label = content->FindChild("Label")) label->SetActive(filled);
}

void TestBannerView::Show() {
  if (auto* root = root_.get()) root->SetActive(true);
}

void TestBannerView::Hide() {
  if (auto* root = root_.get()) root->SetActive(false);
}

// A repeated call finds an empty reference and does nothing, so the destructor can follow an
// explicit Destroy.
void TestBannerView::Destroy() {
  auto* root = root_.get();
  if (root) root->world().Destroy(root);
  root_ = {};
  content_ = {};
}

BannerState TestBannerView::State() const {
  auto* root = root_.get();
  if (!root) return BannerState::None;
  return root->ActiveSelf() ? BannerState::Shown : BannerState::Hidden;
}

}  // namespace hf
