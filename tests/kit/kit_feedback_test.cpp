// The kit's events as each reader sees them: the ones after its cursor, oldest
// first, and never more than the kept ones for a reader that fell far behind.
#include "kit/kit_feedback.h"

#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

struct ReadCase {
  const char* what;
  int reported;     // events reported, numbered 1, 2, 3 ...
  uint64_t cursor;  // where the reader was
  uint64_t first;   // the first serial it reads (0: none)
  size_t count;
};

class KitFeedbackRead : public KitFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(KitFeedbackRead, ReadsWhatCameAfterItsCursor) {
  auto c = GetParam();
  auto& feedback = engine().Get<KitFeedback>();
  uint64_t start = feedback.LastSerial();
  for (int i = 0; i < c.reported; ++i)
    ReportKitEvent(engine(), KitEventKind::SurfaceHit, {static_cast<float>(i), 0, 0});
  uint64_t cursor = start + c.cursor;
  std::vector<KitEvent> out{KitEvent{}};  // a reused buffer starts with last frame's events
  feedback.Since(cursor, out);
  EXPECT_EQ(cursor, feedback.LastSerial()) << c.what;
  ASSERT_EQ(out.size(), c.count) << c.what;
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].serial, start + c.first + i) << c.what;
    EXPECT_EQ(out[i].where.x, static_cast<float>(c.first + i - 1)) << c.what;
  }
  uint64_t again = start + c.cursor;
  EXPECT_EQ(feedback.Since(again).size(), c.count) << c.what << ": the returning form reads the same";
}

constexpr int kKept = static_cast<int>(KitFeedback::kKept);

INSTANTIATE_TEST_SUITE_P(
    Cases, KitFeedbackRead,
    ::testing::Values(ReadCase{"nothing new", 3, 3, 0, 0}, ReadCase{"all of a few", 3, 0, 1, 3},
                      ReadCase{"the last two", 5, 3, 4, 2}, ReadCase{"a cursor past the end", 3, 9, 0, 0},
                      ReadCase{"fell behind: the kept ones", kKept + 40, 0, 41, KitFeedback::kKept},
                      ReadCase{"just within the kept", kKept + 40, 40, 41, KitFeedback::kKept},
                      ReadCase{"inside the kept", kKept + 40, 100, 101, kKept + 40 - 100}));

}  // namespace
}  // namespace hf::test
