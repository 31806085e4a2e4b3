/*
 * Imitates an ad network inside the engine: a load is decided when requested, answered after a
 * latency and delivered through the event queue. The typed loads pass through LoadFullScreen to
 * Request, which records the load in loads_ and puts its answer in pending_. Tick takes out the
 * answers that are due, and each one posts its callback. A filled load creates an ad tied to the
 * shared presenter_, which Tick also advances, so without Tick neither answers nor countdowns
 * move.
 */
#include "platform/ads/test_ad_network.h"

#include <algorithm>
#include <iterator>

#include "platform/ads/test_banner_view.h"
#include "platform/ads/test_full_screen_ad.h"
#include "platform/core/device.h"

namespace hf {

AdNetwork& AdNetworkFor(Engine& engine) { return engine.Get<TestAdNetwork>(); }

namespace {

LoadAdError MakeLoadError(int code, const char* message) {
  LoadAdError e;
  e.code = code;
  e.message = message;
  return e;
}

}  // namespace

TestAdNetwork::TestAdNetwork(Engine& engine)
    : engine_(engine), random_(engine.config().ads.testNetwork.seed), presenter_(engine) {}

void TestAdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  ++initializeCount_;
  if (!mainThreadEvents_) engine_.log().Write("test ad network: started without the main-thread events option");
  // Due at the current tick, so the next Tick delivers it without any latency. The callback then
  // takes one more step through the event queue.
  pending_.push_back({engine_.clock().RealTicks(), [this, onComplete = std::move(onComplete)] {
                        if (onComplete) engine_.events().Post([onComplete] { onComplete(InitializationStatus{}); });
                      }});
}

double TestAdNetwork::LatencySeconds() {
  // A latency in settings() wins over the configured one, and a negative value counts as 0.
  return std::max(0.0, settings().latencySeconds.value_or(engine_.config().ads.testNetwork.latencySeconds));
}

std::optional<LoadAdError> TestAdNetwork::Decide(AdFormat format, const std::string& adUnitId) {
  // This check comes first, so an empty id fails even when an answer is forced for the format.
  if (adUnitId.empty()) return MakeLoadError(LoadAdError::kInvalidRequest, "Invalid request: no ad unit id.");
  LoadAnswer answer = LoadAnswer::Fill;
  // A forced answer skips the random draw and so leaves the random sequence where it was.
  // Otherwise a draw at or above the fill rate brings no ad: with a rate of 0.8, a draw of 0.5
  // fills and 0.8 does not.
  auto forced = settings().forcedAnswers.find(format);
  if (forced != settings().forcedAnswers.end())
    answer = forced->second;
  else if (random_.Unit() >= engine_.config().ads.testNetwork.fillRate)
    answer = LoadAnswer::NoFill;
  if (answer == LoadAnswer::NoFill) return MakeLoadError(LoadAdError::kNoFill, "No fill.");
  if (answer == LoadAnswer::Error) return MakeLoadError(LoadAdError::kNetworkError, "Network error.");
  return std::nullopt;
}

void TestAdNetwork::Request(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                            std::function<void(const std::optional<LoadAdError>&)> answer) {
  auto& clock = engine_.clock();
  // The closure keeps the index, not a reference, because loads_ can grow and move its elements
  // before the answer is due.
  size_t index = loads_.size();
  // The outcome is fixed here, so settings changed while the load is waiting do not alter it.
  loads_.push_back({format, adUnitId, request.ExtrasText(), Decide(format, adUnitId), clock.RealTime()});
  double due = clock.RealTicks() + clock.TicksFor(LatencySeconds());
  pending_.push_back({due, [this, index, answer = std::move(answer)] {
                        loads_[index].answeredAt = engine_.clock().RealTime();
                        engine_.events().Post([answer, error = loads_[index].error] { answer(error); });
                      }});
}

template <class Ad, class Made>
void TestAdNetwork::LoadFullScreen(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                                   AdLoadCallback<Ad> onLoaded) {
  // The ad object is made only when the answer is delivered, and not at all when there is no
  // callback to receive it.
  Request(format, adUnitId, request, [this, format, onLoaded](const std::optional<LoadAdError>& error) {
    if (!onLoaded) return;
    if (error) return onLoaded(nullptr, error);
    onLoaded(std::make_shared<Made>(engine_, presenter_, format), std::nullopt);
  });
}

void TestAdNetwork::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                       AdLoadCallback<InterstitialAd> onLoaded) {
  LoadFullScreen<InterstitialAd, TestInterstitialAd>(AdFormat::Interstitial, adUnitId, request, std::move(onLoaded));
}

void TestAdNetwork::LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                   AdLoadCallback<RewardedAd> onLoaded) {
  LoadFullScreen<RewardedAd, TestRewardedAd>(AdFormat::Rewarded, adUnitId, request, std::move(onLoaded));
}

void TestAdNetwork::LoadRewardedInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                               AdLoadCallback<RewardedInterstitialAd> onLoaded) {
  LoadFullScreen<RewardedInterstitialAd, TestRewardedInterstitialAd>(AdFormat::RewardedInterstitial, adUnitId, request,
                                                                     std::move(onLoaded));
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                            AdPosition position) {
  return std::make_shared<TestBannerView>(*this, adUnitId, size, position);
}

void TestAdNetwork::Tick() {
  // Answers go out in the order they fall due, then in the order they were asked for.
  std::vector<PendingAnswer> due;
  double now = engine_.clock().RealTicks();
  // At tick 12, entries due at 12, 15 and 10 split into 15, which stays, and 12 and 10, which are
  // sorted to go out as 10, 12.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](auto& p) { return p.dueTicks > now; });
  std::move(split, pending_.end(), std::back_inserter(due));
  // The due entries leave pending_ before the first one is delivered, so an entry added during
  // delivery waits for a later Tick.
  pending_.erase(split, pending_.end());
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.dueTicks < b.dueTicks; });
  for (auto& p : due) p.deliver();
  presenter_.Tick();
}

int TestAdNetwork::LoadCount(AdFormat format) const {
  return static_cast<int>(
      std::count_if(loads_.begin(), loads_.end(), [format](auto& r) { return r.format == format; }));
}

// Searches from the newest load backwards. An empty result means either no load of this format or
// a last load without extras.
std::string TestAdNetwork::LastExtras(AdFormat format) const {
  for (auto it = loads_.rbegin(); it != loads_.rend(); ++it)
    if (it->format == format) return it->extras;
  return "";
}

std::string TestAdNetwork::ConfigurationText() const {
  // The word "none" means no configuration is held, which differs from one whose fields are all
  // unspecified.
  return configuration_ ? DescribeRequestConfiguration(*configuration_) : "none";
}

}  // namespace hf
