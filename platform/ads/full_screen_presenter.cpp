/*
 * Runs the one full-screen ad on screen, whose whole state is show_. Begin fills it, Tick counts
 * down and watches the view, and both Close and Fail finish in End, which empties it. The ad's
 * handlers and the reward callback are posted to the engine's event queue, not called directly, so
 * they run after the presenter has finished its own change of state.
 */
#include "platform/ads/full_screen_presenter.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {

// The closure owns a share of the ad, which keeps it alive until the event runs. The handler is
// looked up only then, so one assigned after queuing still counts and an empty one is skipped.
template <class Handler, class... Args>
void Deliver(Engine& engine, std::shared_ptr<FullScreenAd> ad, Handler FullScreenAdEvents::*handler, Args... args) {
  engine.events().Post([ad = std::move(ad), handler, args...] {
    if (auto& fn = ad->events.*handler) fn(args...);
  });
}

std::string TitleFor(AdFormat format) { return "Test ad: " + std::string(AdFormatName(format)); }

}  // namespace

void PostFailed(Engine& engine, std::shared_ptr<FullScreenAd> ad, AdError error) {
  Deliver(engine, std::move(ad), &FullScreenAdEvents::OnAdFullScreenContentFailed, std::move(error));
}

std::optional<AdFormat> FullScreenPresenter::Showing() const {
  if (!show_) return std::nullopt;
  return show_->format;
}

void FullScreenPresenter::Begin(std::shared_ptr<FullScreenAd> ad, AdFormat format, RewardCallback reward) {
  FullScreenAdView::Handlers handlers{[this] { Close(); }, [this] { Click(); }};
  auto& clock = engine_.clock();
  show_.emplace(Show{ad, format, std::move(reward), clock.RealTicks() + clock.TicksFor(kRewardCountdownSeconds), false,
                     FullScreenAdView(engine_.world(), TitleFor(format), std::move(handlers))});
  // The callback decides here, not the format: without one the ad can be closed at once.
  if (show_->reward)
    show_->view.ShowCountdown(static_cast<int>(kRewardCountdownSeconds));
  else
    show_->view.AllowClose();
  SetAudioPaused(true);
  Deliver(engine_, ad, &FullScreenAdEvents::OnAdFullScreenContentOpened);
  Deliver(engine_, ad, &FullScreenAdEvents::OnAdImpressionRecorded);
  Deliver(engine_, ad, &FullScreenAdEvents::OnAdPaid, AdValue{1000, "USD"});
}

void FullScreenPresenter::Tick() {
  if (!show_) return;
  if (!show_->view.Alive()) return Fail(AdError{0, "The ad's view was removed while on screen."});
  if (!show_->reward || show_->rewarded) return;
  double left = show_->rewardAtTicks - engine_.clock().RealTicks();
  if (left <= 0) return PayReward();
  // Rounding up keeps the label from reading 0 before the reward is paid: with a step of 0.02 and
  // 60 ticks left, 1.2 seconds show as 2.
  show_->view.ShowCountdown(static_cast<int>(std::ceil(left * engine_.clock().Step())));
}

// Tick and EarnReward both test the rewarded flag before calling this, so a show pays once. The
// event takes a copy of the callback and still works if the show ends first.
void FullScreenPresenter::PayReward() {
  show_->rewarded = true;
  engine_.events().Post([reward = show_->reward] { reward(Reward{"coins", 1}); });
  show_->view.AllowClose();
}

void FullScreenPresenter::Close() {
  if (show_) End(std::nullopt);
}

bool FullScreenPresenter::EarnReward() {
  if (!show_ || !show_->reward) return false;
  if (!show_->rewarded) PayReward();
  return true;
}

void FullScreenPresenter::Fail(const AdError& error) {
  if (show_) End(error);
}

void FullScreenPresenter::Click() {
  if (show_) Deliver(engine_, show_->ad, &FullScreenAdEvents::OnAdClicked);
}

void FullScreenPresenter::End(std::optional<AdError> failure) {
  // Callers check show_ first. Moving the show out and emptying show_ before the rest means a
  // later Close or Fail finds nothing to end, which keeps it to one closing event.
  Show ending = std::move(*show_);
  show_.reset();
  ending.view.Remove();
  SetAudioPaused(false);
  if (failure)
    PostFailed(engine_, ending.ad, *failure);
  else
    Deliver(engine_, ending.ad, &FullScreenAdEvents::OnAdFullScreenContentClosed);
}

void FullScreenPresenter::SetAudioPaused(bool paused) { engine_.Get<AudioSystem>().SetPausedForOverlay(paused); }

}  // namespace hf
