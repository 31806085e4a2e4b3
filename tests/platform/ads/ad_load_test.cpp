// Loads: the answer comes after the latency in real time, by the fill rate and
// the network's own seeded source unless a tester forces it, through the event queue.
#include "ad_network_fixture.h"

namespace hf::test {
namespace {

using AdLoadTest = AdNetworkFixture;

// Frames advance real time by 1/60 s, so the half-second latency is 30 frames: 29 leave the load
// open and the thirtieth answers it.
TEST_F(AdLoadTest, AnswerArrivesAfterTheLatencyInRealTimeEvenWhenTheGameIsPaused) {
  // Scale zero stops game time, so only a latency measured in real time can still run out.
  engine().clock().SetTimeScale(0);
  auto outcome = LoadInterstitial();
  EXPECT_FALSE(outcome->answered) << "a load never answers inside the call";
  Frames(29);
  EXPECT_FALSE(outcome->answered);
  Frames(1);
  ASSERT_TRUE(outcome->answered);
  EXPECT_TRUE(outcome->ad);
  EXPECT_FALSE(outcome->error);
}

// Even with no latency the answer waits for two steps: the network's frame step queues it, then
// the event queue delivers it.
TEST_F(AdLoadTest, ZeroLatencyStillAnswersThroughTheNextFramesEventStep) {
  settings().latencySeconds = 0;
  auto outcome = LoadInterstitial();
  EXPECT_FALSE(outcome->answered);
  // Draining by hand runs the queue without a frame, which shows that the load call itself queued
  // nothing.
  engine().events().Drain();
  EXPECT_FALSE(outcome->answered) << "the answer is not queued before the network's frame step";
  Frames(1);
  EXPECT_TRUE(outcome->answered);
}

TEST_F(AdLoadTest, DeviceLatencyReplacesTheConfiguredOne) {
  // Two seconds are 120 frames, so a load still on the configured half second would already have
  // answered when frame 119 is checked.
  settings().latencySeconds = 2;
  auto outcome = LoadRewarded();
  Frames(119);
  EXPECT_FALSE(outcome->answered);
  Frames(1);
  EXPECT_TRUE(outcome->answered);
}

// One way a load can end. An empty forced value leaves the choice to the fill rate, and an empty
// errorCode means an ad is expected.
struct AnswerCase {
  const char* name;
  std::optional<LoadAnswer> forced;
  std::string adUnitId;
  std::optional<int> errorCode;  // none: filled
};

class AdAnswerTest : public AdNetworkFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AdAnswerTest, LoadAnswersWithAnAdOrExactlyOneError) {
  const auto& c = GetParam();
  // Without an entry for the format the network decides by itself, so the entry is written only
  // when the case forces something.
  if (c.forced) settings().forcedAnswers[AdFormat::Interstitial] = *c.forced;
  auto outcome = LoadInterstitial(c.adUnitId);
  Frames(30);
  ASSERT_TRUE(outcome->answered);
  // Ad and error exclude each other: the ad must be there exactly when no error code is expected.
  EXPECT_EQ(static_cast<bool>(outcome->ad), !c.errorCode);
  // Fatal on a mismatch, because the error is dereferenced next.
  ASSERT_EQ(outcome->error.has_value(), c.errorCode.has_value());
  if (c.errorCode) {
    EXPECT_EQ(outcome->error->code, *c.errorCode);
  }
  // The network's own record must agree with what the callback heard; the size check also guards
  // the index below.
  ASSERT_EQ(network().Loads().size(), 1u);
  EXPECT_EQ(network().Loads()[0].error.has_value(), c.errorCode.has_value());
}

// An empty ad unit id is an invalid request even when a fill is forced, so that check outranks the
// tester's answer. The names become test name suffixes and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Answers, AdAnswerTest,
                         ::testing::Values(AnswerCase{"ByFillRate", std::nullopt, "unit", std::nullopt},
                                           AnswerCase{"ForcedFill", LoadAnswer::Fill, "unit", std::nullopt},
                                           AnswerCase{"ForcedNoFill", LoadAnswer::NoFill, "unit", LoadAdError::kNoFill},
                                           AnswerCase{"ForcedError", LoadAnswer::Error, "unit",
                                                      LoadAdError::kNetworkError},
                                           AnswerCase{"EmptyAdUnitId", std::nullopt, "", LoadAdError::kInvalidRequest},
                                           AnswerCase{"EmptyAdUnitIdEvenWhenForcedToFill", LoadAnswer::Fill, "",
                                                      LoadAdError::kInvalidRequest}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdLoadTest, ForcedAnswerTouchesOnlyItsOwnFormat) {
  settings().forcedAnswers[AdFormat::Rewarded] = LoadAnswer::NoFill;
  // Both loads start in the same frame, so one wait of 30 frames covers them.
  auto interstitial = LoadInterstitial();
  auto rewarded = LoadRewarded();
  Frames(30);
  EXPECT_TRUE(interstitial->ad);
  EXPECT_FALSE(rewarded->ad);
}

class FillRateTest : public AdNetworkFixture {
 protected:
  // Boots an engine with the given rate and seed, starts forty loads before the first frame, and
  // returns in request order which of them brought an ad.
  std::vector<bool> Run(double fillRate, uint64_t seed) {
    config_.ads.testNetwork.fillRate = fillRate;
    config_.ads.testNetwork.seed = seed;
    // The boot must follow the config changes, and each run needs its own, so that the draws start
    // again from the seed instead of continuing the previous run's sequence.
    Boot();
    std::vector<std::shared_ptr<LoadOutcome<InterstitialAd>>> outcomes;
    for (int i = 0; i < 40; ++i) outcomes.push_back(LoadInterstitial());
    Frames(30);
    std::vector<bool> filled;
    for (auto& o : outcomes) filled.push_back(static_cast<bool>(o->ad));
    return filled;
  }
};

TEST_F(FillRateTest, RateZeroFillsNothingAndOneFillsEverything) {
  auto none = Run(0.0, 1);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
  auto all = Run(1.0, 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), true), 40);
}

TEST_F(FillRateTest, TheSameSeedRepeatsTheSequenceAndAnotherSeedChangesIt) {
  auto first = Run(0.5, 7);
  auto again = Run(0.5, 7);
  auto other = Run(0.5, 8);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // At rate 0.5 about 20 of 40 loads fill. The wide bounds only rule out a source that nearly
  // always gives the same answer.
  auto fills = std::count(first.begin(), first.end(), true);
  EXPECT_GT(fills, 5);
  EXPECT_LT(fills, 35);
}

TEST_F(AdLoadTest, TesterSettingsBelongToTheDeviceAndOutliveARestart) {
  settings().forcedAnswers[AdFormat::Interstitial] = LoadAnswer::Error;
  settings().latencySeconds = 1;
  // The restart replaces the engine, while the settings sit in the device and must still apply:
  // one second is 60 frames, and the answer is the forced error.
  Restart();
  auto outcome = LoadInterstitial();
  Frames(59);
  EXPECT_FALSE(outcome->answered);
  Frames(1);
  ASSERT_TRUE(outcome->error);
  EXPECT_EQ(outcome->error->code, LoadAdError::kNetworkError);
}

// Checks the network's request log, which tests use to see what the game asked for: one entry per
// load, oldest first, with extras joined as key=value pairs in the order they were added.
TEST_F(AdLoadTest, RecordsEveryRequestWithItsExtrasAndTheGlobalConfiguration) {
  EXPECT_EQ(network().ConfigurationText(), "none");
  network().SetRequestConfiguration({MaxAdContentRating::T, true, TagForChildDirectedTreatment::False});
  EXPECT_EQ(network().ConfigurationText(), "rating=T,sameAppKey=true,childDirected=false");
  LoadInterstitial("a", AdRequest::Builder().AddExtra("npa", "1").AddExtra("rdp", "1").Build());
  // The second request carries no extras, so LastExtras must give an empty text rather than fall
  // back to the first request's.
  LoadInterstitial("b");
  LoadRewarded();
  EXPECT_EQ(network().LoadCount(AdFormat::Interstitial), 2);
  EXPECT_EQ(network().LoadCount(AdFormat::Rewarded), 1);
  EXPECT_EQ(network().LoadCount(AdFormat::Banner), 0);
  EXPECT_EQ(network().LastExtras(AdFormat::Interstitial), "") << "the last interstitial request had none";
  EXPECT_EQ(network().Loads()[0].extras, "npa=1,rdp=1");
  EXPECT_EQ(network().Loads()[0].adUnitId, "a");
  Frames(30);
  // The two times differ by the default latency, and answeredAt is only meaningful once the 30
  // frames have passed.
  EXPECT_DOUBLE_EQ(network().Loads()[0].answeredAt - network().Loads()[0].requestedAt, 0.5);
}

TEST_F(AdLoadTest, InitialisationCompletesThroughTheQueueAndWarnsWithoutTheMainThreadOption) {
  int completed = 0;
  // The callback captures a local by reference, so it has to run before the test returns; the
  // single frame below sees to that.
  network().Initialize([&](const InitializationStatus&) { ++completed; });
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(engine().log().AnyContains("without the main-thread events option"));
}

}  // namespace
}  // namespace hf::test
