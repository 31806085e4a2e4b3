/*
 * Builds one full-screen ad as scene objects and switches it between two states: a countdown
 * without a close button, or a close button without a countdown. The constructor creates all the
 * parts and wires the handlers to buttons; the owner then calls ShowCountdown or AllowClose, and
 * Remove at the end. The parts are checked before use, because they can leave the world while this
 * object still refers to them.
 */
#include "platform/ads/full_screen_ad_view.h"

#include "platform/ads/ad_ui_parts.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hf {

namespace {

SceneObject* MakeCloseButton(SceneObject& parent, std::function<void()> onClose) {
  // Anchored to the parent's top right corner, then moved 80 units inward on both axes.
  auto* close = MakeUiElement(parent, "CloseButton", UiPlacement{{1, 1}, {1, 1}, {120, 120}, {-80, -80}});
  AddImage(*close, Color{0.9f, 0.9f, 0.9f, 1});
  AddLabel(*close, "X", 60);
  close->AddComponent<Button>()->AddListener(kAdHandlerClass, kCloseHandler, std::move(onClose));
  return close;
}

}  // namespace

FullScreenAdView::FullScreenAdView(World& world, const std::string& title, Handlers handlers) {
  auto* root = MakeAdCanvas(world, "FullScreenAd", kFullScreenAdSortingOrder);
  // The backdrop catches every click, as a real ad covering the game does.
  auto* backdrop = MakeStretchedElement(*root, "Backdrop");
  AddImage(*backdrop, Color{0.08f, 0.08f, 0.12f, 1});
  backdrop->AddComponent<Button>()->AddListener(kAdHandlerClass, kClickHandler, std::move(handlers.click));
  auto* heading = MakeUiElement(*backdrop, "Title", UiPlacement{{0.5f, 0.5f}, {0.5f, 0.5f}, {1400, 200}, {0, 100}});
  AddLabel(*heading, title, 80);
  auto* countdown =
      MakeUiElement(*backdrop, "Countdown", UiPlacement{{0.5f, 0.5f}, {0.5f, 0.5f}, {800, 120}, {0, -150}});
  countdown->AddComponent<Text>();
  // Until the owner picks a state, the countdown is hidden and the close button shows.
  countdown->SetActive(false);
  auto* close = MakeCloseButton(*backdrop, std::move(handlers.close));
  root_ = root;
  countdown_ = countdown;
  close_ = close;
}

void FullScreenAdView::ShowCountdown(int seconds) {
  if (auto* c = close_.get()) c->SetActive(false);
  auto* countdown = countdown_.get();
  if (!countdown) return;
  countdown->SetActive(true);
  countdown->GetComponent<Text>()->text = "Reward in " + std::to_string(seconds);
}

void FullScreenAdView::AllowClose() {
  if (auto* c = countdown_.get()) c->SetActive(false);
  if (auto* c = close_.get()) c->SetActive(true);
}

// Clearing root_ makes Alive() false, and a second call then does nothing.
void FullScreenAdView::Remove() {
  if (auto* root = root_.get()) root->world().Destroy(root);
  root_ = {};
}

}  // namespace hf
