/*
 * Boots the engine with the test ad network and turns its callbacks into plain records that tests
 * can inspect. A load helper returns an outcome at once, and the network fills it in frames later
 * through a recorder that shares it. Full-screen ads are followed the same way: Watch puts
 * handlers on an ad that append to a shared log. Tests therefore load, run frames until the
 * answer, watch the ad, show it, and run frames again before they read the log.
 */
#pragma once
// An engine with the test ad network, and small recorders for what it answers.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/test_ad_network.h"
#include "support/engine_fixture.h"

namespace hf::test {

// The answered flag stands apart from ad and error so that a test can tell a load still pending
// from one that brought nothing.
template <class Ad>
struct LoadOutcome {
  bool answered = false;
  std::shared_ptr<Ad> ad;
  std::optional<LoadAdError> error;
};

// Every event of one ad, in arrival order: "opened", "impression", "paid", "clicked", "closed", "failed".
struct AdEventLog {
  std::vector<std::string> events;
  int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
  // Closed and failed are the two ways a show can end, so a finished show should give 1 here.
  int Endings() const { return Count("closed") + Count("failed"); }
};

class AdNetworkFixture : public EngineFixture {
 protected:
  TestAdNetwork& network() { return engine().Get<TestAdNetwork>(); }
  // Kept in the device rather than the engine, so changes made here survive a restart.
  TestAdNetworkSettings& settings() { return device_.Get<TestAdNetworkSettings>(); }
  FullScreenPresenter& presenter() { return network().presenter(); }

  std::shared_ptr<LoadOutcome<InterstitialAd>> LoadInterstitial(const std::string& id = "unit-i",
                                                                AdRequest request = {}) {
    auto out = std::make_shared<LoadOutcome<InterstitialAd>>();
    network().LoadInterstitialAd(id, request, Recorder(out));
    return out;
  }
  std::shared_ptr<LoadOutcome<RewardedAd>> LoadRewarded(const std::string& id = "unit-r") {
    auto out = std::make_shared<LoadOutcome<RewardedAd>>();
    network().LoadRewardedAd(id, AdRequest{}, Recorder(out));
    return out;
  }
  // Loads and waits for the answer; the ad must be filled.
  template <class Ad>
  std::shared_ptr<Ad> Loaded(std::shared_ptr<LoadOutcome<Ad>> outcome) {
    // Gives up after 600 frames, about ten seconds. An unfilled load fails the test without
    // stopping it, and null is returned.
    for (int i = 0; i < 600 && !outcome->answered; ++i) Frames(1);
    EXPECT_TRUE(outcome->ad) << "the load was not filled";
    return outcome->ad;
  }

  // Replaces the ad's handlers, so call it before Show to catch the opening events. The handlers
  // share ownership of the log.
  static std::shared_ptr<AdEventLog> Watch(FullScreenAd& ad) {
    auto log = std::make_shared<AdEventLog>();
    auto note = [log](const char* name) { return [log, name] { log->events.push_back(name); }; };
    ad.events.OnAdPaid = [log](const AdValue&) { log->events.push_back("paid"); };
    ad.events.OnAdImpressionRecorded = note("impression");
    ad.events.OnAdClicked = note("clicked");
    ad.events.OnAdFullScreenContentOpened = note("opened");
    ad.events.OnAdFullScreenContentClosed = note("closed");
    ad.events.OnAdFullScreenContentFailed = [log](const AdError&) { log->events.push_back("failed"); };
    return log;
  }

  // Null while no full-screen ad is on screen.
  SceneObject* Overlay() { return world().FindByPath("FullScreenAd"); }

 private:
  template <class Ad>
  static AdLoadCallback<Ad> Recorder(std::shared_ptr<LoadOutcome<Ad>> out) {
    // Holds the outcome by value, so a late answer still has somewhere to go when the test dropped
    // its own pointer.
    return [out](std::shared_ptr<Ad> ad, std::optional<LoadAdError> error) {
      out->answered = true;
      out->ad = std::move(ad);
      out->error = std::move(error);
    };
  }
};

}  // namespace hf::test
