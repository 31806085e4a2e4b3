/*
 * Covers the path from UrlOpener::Open to its backend: the address check, the log line, the last
 * opened address and the backend's answer. Most tests swap in a spy that notes what reaches it;
 * one keeps the engine's default backend and reads its record.
 */
#include <gtest/gtest.h>

#include "platform/links/url_opener.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Stands in for the system's opener: what reached it, in order.
class SpyBackend : public OpenerBackend {
 public:
  // The list is held by reference and belongs to the fixture, so a test can still read it after
  // the spy has been handed to the opener.
  explicit SpyBackend(std::vector<std::string>& seen, bool works = true) : seen_(seen), works_(works) {}
  bool Open(const std::string& address) override {
    // The address is noted even when the spy is set to report failure.
    seen_.push_back(address);
    return works_;
  }

 private:
  std::vector<std::string>& seen_;
  bool works_;
};

class UrlOpenerTest : public EngineFixture {
 protected:
  UrlOpener& opener() { return engine().Get<UrlOpener>(); }
  // Call this before Open, or the address goes to the default backend instead.
  void Spy(bool works = true) { opener().SetBackend(std::make_unique<SpyBackend>(seen, works)); }
  std::vector<std::string> seen;
};

// WithParamInterface is used because the fixture already brings in ::testing::Test; TestWithParam
// would add a second copy of that base.
class DisallowedAddressTest : public UrlOpenerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DisallowedAddressTest, NeverReachesTheBackend) {
  Spy();
  EXPECT_FALSE(opener().Open(GetParam()));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(opener().LastOpened(), "");
  EXPECT_TRUE(engine().log().AnyContains("Address not opened ("));
}

INSTANTIATE_TEST_SUITE_P(Addresses, DisallowedAddressTest,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(document.cookie)", "-e", "--help",
                                           "", "https://x.example/\n", "intent://x#Intent;end"));

TEST_F(UrlOpenerTest, AnAllowedAddressReachesTheBackendUnchanged) {
  Spy();
  const std::string address = "https://play.google.com/store/apps/details?id=a&b=c%20d";
  EXPECT_TRUE(opener().Open(address));
  EXPECT_EQ(seen, std::vector<std::string>{address});
  EXPECT_EQ(opener().LastOpened(), address);
  EXPECT_TRUE(engine().log().AnyContains("Opening address: " + address));
}

TEST_F(UrlOpenerTest, ARefusedAddressLeavesTheLastOpenedOneInPlace) {
  Spy();
  opener().Open("market://details?id=com.huefire.paintball");
  opener().Open("javascript:alert(1)");
  EXPECT_EQ(opener().LastOpened(), "market://details?id=com.huefire.paintball");
  // Two calls but one entry: the second address was stopped before the backend.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UrlOpenerTest, HeadlessByDefaultItRecordsAndOpensNothing) {
  opener().Open("https://huefire.example/a");
  opener().Open("https://huefire.example/b");
  // The cast gives null if the default backend is of another type, so the assertion must come
  // before the record is read.
  auto* recorded = dynamic_cast<RecordingOpenerBackend*>(&opener().backend());
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->Opened(), (std::vector<std::string>{"https://huefire.example/a", "https://huefire.example/b"}));
}

TEST_F(UrlOpenerTest, ABackendThatCannotAskTheSystemIsReported) {
  Spy(false);
  EXPECT_FALSE(opener().Open("https://huefire.example/"));
  EXPECT_TRUE(engine().log().AnyContains("could not be asked"));
}

}  // namespace
}  // namespace hf::test
