// The frame steps its services in one fixed order, whichever was made first.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/test_ad_network.h"
#include "platform/audio/audio_system.h"
#include "platform/net/web_service.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

using Make = std::function<void(Engine&)>;

const Make kAudio = [](Engine& e) { e.Get<AudioSystem>(); };
const Make kTweens = [](Engine& e) { e.Get<TweenSystem>(); };
const Make kWeb = [](Engine& e) { e.Get<WebService>(); };
const Make kAds = [](Engine& e) { e.Get<TestAdNetwork>(); };

struct StepCase {
  const char* name;
  std::vector<Make> made;  // in this order, after the boot
  std::vector<std::string> steps;
};

const std::vector<std::string> kEveryStep = {"input",  "controls", "ad network", "web",           "events",
                                             "starts", "updates",  "routines",   "delayed calls", "save notice",
                                             "tweens", "destroy",  "scene load", "late starts",   "audio"};

std::vector<std::string> kEveryStepBut(const std::vector<std::string>& absent) {
  std::vector<std::string> steps;
  for (const auto& s : kEveryStep)
    if (std::find(absent.begin(), absent.end(), s) == absent.end()) steps.push_back(s);
  return steps;
}

class FrameSteps : public EngineFixture {
 protected:
  std::vector<std::string> OneFrame() {
    std::vector<std::string> seen;
    engine().WatchSteps([&](const char* step) { seen.emplace_back(step); });
    Frames(1);
    engine().WatchSteps(nullptr);
    return seen;
  }
};

TEST_F(FrameSteps, ServicesStepInTheDocumentedOrderWhicheverWasMadeFirst) {
  const std::vector<StepCase> cases = {
      {"made in frame order", {kAds, kWeb, kTweens, kAudio}, kEveryStep},
      {"made in reverse order", {kAudio, kTweens, kWeb, kAds}, kEveryStep},
      {"web before the ad network", {kWeb, kAudio, kAds, kTweens}, kEveryStep},
      // A booted engine without them: their steps are absent, the rest keep their places.
      {"none made", {}, kEveryStepBut({"ad network", "web", "tweens", "audio"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot();
    for (const auto& make : c.made) make(engine());
    EXPECT_EQ(OneFrame(), c.steps);
    EXPECT_EQ(OneFrame(), c.steps);  // the same again: no step is kept from the first frame
  }
}

// A service made during a frame (by an update) has its steps from the next one of them on.
TEST_F(FrameSteps, AServiceMadeByAnUpdateStepsFromItsPlaceOn) {
  std::vector<std::string> seen;
  engine().WatchSteps([&](const char* step) {
    seen.emplace_back(step);
    if (seen.back() == "updates") engine().Get<TweenSystem>(), engine().Get<WebService>();
  });
  Frames(1);
  engine().WatchSteps(nullptr);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "tweens"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "web"), seen.end());  // its first poll is the next frame's
  EXPECT_EQ(OneFrame(), kEveryStepBut({"ad network", "audio"}));
}

}  // namespace
}  // namespace hf::test
