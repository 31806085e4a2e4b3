/*
 * Guards the single showing of a loaded ad: its load time and two flags that are never reset
 * decide whether it may pass to the presenter, which takes over from there.
 */
#include "platform/ads/test_full_screen_ad.h"

#include "platform/ads/full_screen_presenter.h"
#include "platform/engine/engine.h"

namespace hf {

TestAdLife::TestAdLife(Engine& engine, FullScreenPresenter& presenter, AdFormat format)
    : engine_(engine), presenter_(presenter), format_(format), loadedAtTicks_(engine.clock().RealTicks()) {}

bool TestAdLife::Expired() const {
  auto& clock = engine_.clock();
  return clock.RealTicks() >= loadedAtTicks_ + clock.TicksFor(kAdExpirySeconds);
}

// The presenter is not consulted here, so Show can still refuse while another ad is on screen.
bool TestAdLife::CanShow() const { return !shown_ && !destroyed_ && !Expired(); }

void TestAdLife::Show(std::shared_ptr<FullScreenAd> self, RewardCallback reward) {
  const char* refusal = destroyed_             ? "The ad has been destroyed."
                        : shown_               ? "The ad has already been shown."
                        : Expired()            ? "The ad has expired."
                        : presenter_.Showing() ? "Another full-screen ad is on screen."
                                               : nullptr;
  // A refusal leaves shown_ unset, so an ad turned away because the screen was taken can be shown
  // later.
  if (refusal) return PostFailed(engine_, std::move(self), AdError{1, refusal});
  shown_ = true;
  presenter_.Begin(std::move(self), format_, std::move(reward));
}

void TestAdLife::Destroy(FullScreenAd& self) {
  destroyed_ = true;
  if (presenter_.IsShowing(self)) presenter_.Fail(AdError{0, "The ad was destroyed while on screen."});
}

}  // namespace hf
