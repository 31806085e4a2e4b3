// Failed loads are retried after 2^min(6, n) seconds of game time, each format
// counting its own failures; a success resets the count.
#include <cmath>

#include "ads_fixture.h"

namespace hf::test {
namespace {

// What differs between the full-screen formats. loadOperation is the name given to IsInvoking and
// CallOperation; attempts is a member pointer, so one test body can read each format's counter.
struct FormatCase {
  const char* name;
  AdFormat format;
  const char* loadOperation;
  int AdsManager::*attempts;
};

const FormatCase kFormats[] = {
    {"Interstitial", AdFormat::Interstitial, "LoadInterstitialAd_Admob", &AdsManager::ReloadInterstitialAdAttempts},
    {"Rewarded", AdFormat::Rewarded, "LoadRewardedAd_Admob", &AdsManager::ReloadRewardedAdAttempts},
    {"RewardedInterstitial", AdFormat::RewardedInterstitial, "LoadRewardedInterstitialAd_Admob",
     &AdsManager::ReloadRewardedInterstitialAdAttempts},
};

class AdsRetryTest : public AdsFixture, public ::testing::WithParamInterface<FormatCase> {
 protected:
  // Game seconds from each failed answer to the next request of the format.
  std::vector<double> RetryWaits() {
    // Each entry runs from one load's answer to the next load's request, which leaves the
    // network's answer time out. Ten loads give nine waits.
    std::vector<double> waits;
    auto loads = LoadsOf(GetParam().format);
    for (size_t i = 1; i < loads.size(); ++i) waits.push_back(loads[i].requestedAt - loads[i - 1].answeredAt);
    return waits;
  }
  // True once the count-th load has its answer; answeredAt is negative until then.
  bool Answered(size_t count) {
    auto loads = LoadsOf(GetParam().format);
    return loads.size() >= count && loads[count - 1].answeredAt >= 0;
  }
  int Attempts(const FormatCase& f) { return Manager().*f.attempts; }
};

// After the n-th failure the wait is 2^min(6, n) s: the sixth gives 64 and the seventh still gives
// 64.
TEST_P(AdsRetryTest, SevenFailuresWaitTwoToSixtyFourSecondsAndASuccessStartsAgainAtTwo) {
  const auto& f = GetParam();
  ForceAnswer(f.format, LoadAnswer::NoFill);
  StartManager();
  ASSERT_TRUE(RunUntil([&] { return Answered(7); }, 300));
  EXPECT_EQ(Attempts(f), 7);
  ForceAnswer(f.format, LoadAnswer::Fill);
  ASSERT_TRUE(RunUntil([&] { return Answered(8); }, 100));
  EXPECT_EQ(Attempts(f), 0);
  EXPECT_FALSE(Manager().IsInvoking(f.loadOperation)) << "a success leaves no retry pending";
  ForceAnswer(f.format, LoadAnswer::Error);
  // Nothing is pending after the success, so the ninth load is asked for by hand. Its gap,
  // waits[7], depends on the test's own timing and is left unchecked.
  Manager().CallOperation(f.loadOperation);
  ASSERT_TRUE(RunUntil([&] { return LoadsOf(f.format).size() == 10; }, 10));
  auto waits = RetryWaits();
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  ASSERT_EQ(waits.size(), 9u);
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(waits[i], expected[i], 1e-9) << "retry " << i + 1;
  EXPECT_NEAR(waits[8], 2, 1e-9) << "the first failure after a success waits 2 s again";
}

TEST_P(AdsRetryTest, EachFormatCountsOnlyItsOwnFailures) {
  const auto& f = GetParam();
  ForceAnswer(f.format, LoadAnswer::Error);
  StartManager();
  Seconds(10);
  // With half a second per answer, failures land at about 0.5, 3 and 7.5 s; the next retry is 8 s
  // later, after the ten seconds end.
  EXPECT_EQ(Attempts(f), 3);
  for (auto& other : kFormats) {
    if (other.format == f.format) continue;
    EXPECT_EQ(Attempts(other), 0) << other.name;
    EXPECT_EQ(Loads(other.format), 1) << other.name << " was loaded once and is held";
  }
}

TEST_P(AdsRetryTest, RetriesWaitInGameTimeAndStopWhileTheGameIsPaused) {
  const auto& f = GetParam();
  ForceAnswer(f.format, LoadAnswer::NoFill);
  StartManager();
  engine().clock().SetTimeScale(0);
  // The failure arrives during the pause and starts the full 2 s wait, which does not count down
  // until the clock runs again.
  Seconds(30);
  EXPECT_EQ(Loads(f.format), 1);
  engine().clock().SetTimeScale(1);
  Seconds(2);
  EXPECT_EQ(Loads(f.format), 2);
}

TEST_P(AdsRetryTest, AReloadWhileARetryIsPendingReplacesTheRetry) {
  const auto& f = GetParam();
  ForceAnswer(f.format, LoadAnswer::NoFill);
  StartManager();
  Seconds(1);
  ASSERT_TRUE(Manager().IsInvoking(f.loadOperation));
  // Loads while the first retry still has about 1.5 s to go. This load fails too, so one 4 s retry
  // must be left, not two.
  Manager().CallOperation(f.loadOperation);
  Seconds(1);
  EXPECT_EQ(engine().scheduler().PendingCallCount(), 1u) << "cancelled before rescheduling";
  EXPECT_EQ(Attempts(f), 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, AdsRetryTest, ::testing::ValuesIn(kFormats),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsFixture, AnHourOfFailedLoadsHoldsTheWaitAtSixtyFourSecondsWithBoundedTimers) {
  // A fill rate of 0 makes the loads fail for the whole hour; it is set before Boot so the network
  // starts with it.
  config_.ads.testNetwork.fillRate = 0;
  Boot();
  StartManager();
  size_t mostPending = 0;
  for (int second = 0; second < 3600; ++second) {
    Seconds(1);
    mostPending = std::max(mostPending, engine().scheduler().PendingCallCount());
  }
  EXPECT_LE(mostPending, 3u) << "one pending retry per format at most";
  for (auto& f : kFormats) {
    auto loads = LoadsOf(f.format);
    ASSERT_GT(loads.size(), 10u);
    // Requests at 0.03 s, after the waits of 2 to 64 s (129.03 s for the seventh), then every 64.5 s.
    for (size_t i = 6; i + 1 < loads.size(); ++i)
      ASSERT_NEAR(loads[i + 1].requestedAt - loads[i].answeredAt, 64, 1e-9) << f.name << " retry " << i + 1;
    // The seventh request is at 129.03 s and the next ones follow 64.5 s apart: 53 more fit into
    // the hour, which makes 60.
    EXPECT_EQ(loads.size(), 60u) << f.name;
    EXPECT_EQ(Manager().*f.attempts, static_cast<int>(loads.size()) - (loads.back().answeredAt < 0 ? 1 : 0));
  }
  EXPECT_EQ(Loads(AdFormat::Banner), 2) << "banners never retry by themselves";
}

}  // namespace
}  // namespace hf::test
