#include "platform/clock/iso8601.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

using namespace std::chrono;

// Takes wall clock parts and the offset in minutes east of UTC. One tick is the seventh decimal of
// a second, so 1234567 stands for .1234567.
LocalTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int64_t ticks, int offsetMinutes) {
  local_time<ClockTicks> wall{local_days{year{y} / month{mo} / day{d}}.time_since_epoch() + hours{h} + minutes{mi} +
                              seconds{s} + ClockTicks{ticks}};
  // UTC is the wall time minus the offset: 09:30 at +60 is 08:30 UTC. With a negative offset the
  // subtraction moves the instant later.
  return {UtcInstant{wall.time_since_epoch() - minutes{offsetMinutes}}, minutes{offsetMinutes}};
}

struct FormatCase {
  const char* what;
  LocalTime time;
  const char* text;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// Formats the time, then parses the expected text and compares it with the original, so both the
// instant and the offset must survive. In the +14:00 case the wall date is 1 January 2027 while
// UTC is still on 31 December 2026. In the 1969 case the wall time counts negative from the epoch,
// so rounding toward zero instead of down would give the wrong second and fraction.
TEST_P(FormatTest, WritesTheWallClockWithSevenFractionDigitsAndTheOffset) {
  EXPECT_EQ(FormatIso8601(GetParam().time), GetParam().text);
  auto back = ParseIso8601(GetParam().text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(
    Iso8601, FormatTest,
    ::testing::Values(
        FormatCase{"plain", At(2026, 12, 22, 9, 30, 0, 0, 60), "2026-12-22T09:30:00.0000000+01:00"},
        FormatCase{"every tick", At(2026, 1, 2, 3, 4, 5, 1234567, 0), "2026-01-02T03:04:05.1234567+00:00"},
        FormatCase{"west", At(2024, 2, 29, 23, 59, 59, 9999999, -330), "2024-02-29T23:59:59.9999999-05:30"},
        FormatCase{"date differs from UTC", At(2027, 1, 1, 0, 15, 0, 0, 14 * 60), "2027-01-01T00:15:00.0000000+14:00"},
        FormatCase{"before 1970", At(1969, 12, 31, 23, 0, 0, 1, -60), "1969-12-31T23:00:00.0000001-01:00"}),
    [](const auto& p) {
      std::string name = p.param.what;
      for (auto& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(Iso8601, TheSameInstantInTwoZonesIsTheSameMoment) {
  auto paris = ParseIso8601("2026-12-22T09:30:00.0000000+01:00");
  auto utc = ParseIso8601("2026-12-22T08:30:00Z");
  ASSERT_TRUE(paris && utc);
  // Both are 08:30 UTC. The instants match while the offsets stay different, so the parser keeps
  // the zone it read instead of normalising it.
  EXPECT_EQ(paris->instant, utc->instant);
  EXPECT_EQ(paris->utcOffset, minutes{60});
  EXPECT_EQ(utc->utcOffset, minutes{0});
}

TEST(Iso8601, ShortFractionsAreScaledToTicks) {
  auto t = ParseIso8601("2026-12-22T09:30:00.5+00:00");
  ASSERT_TRUE(t);
  // The digits are a decimal fraction, not a tick count: ".5" means 5000000 ticks, not 5. A
  // missing fraction means zero.
  EXPECT_EQ(FormatIso8601(*t), "2026-12-22T09:30:00.5000000+00:00");
  auto whole = ParseIso8601("2026-12-22T09:30:00+00:00");
  ASSERT_TRUE(whole);
  EXPECT_EQ(FormatIso8601(*whole), "2026-12-22T09:30:00.0000000+00:00");
}

class MalformedTest : public ::testing::TestWithParam<const char*> {};

// The whole text has to match; a valid beginning followed by anything else is refused too.
TEST_P(MalformedTest, ReadsAsNothing) { EXPECT_FALSE(ParseIso8601(GetParam())) << GetParam(); }

// Many entries sit just beyond an accepted value. +14:01 fails although +14:00 is formatted and
// parsed above, and 29 February fails in 2026 but works in the leap year 2024. Eight fraction
// digits fail where seven are the full precision.
INSTANTIATE_TEST_SUITE_P(Iso8601, MalformedTest,
                         ::testing::Values("", "garbage", "2026-12-22", "2026-12-22T09:30:00",  // no offset
                                           "2026-12-22 09:30:00.0000000+01:00",                 // space for T
                                           "2026-12-22T09:30:00.0000000+0100",                  // offset without colon
                                           "2026-12-22T09:30:00.0000000+01",                // offset without minutes
                                           "2026-12-22T09:30:00.+01:00",                    // dot, no digits
                                           "2026-12-22T09:30:00.00000000+01:00",            // eight digits
                                           "2026-12-22T09:30.0000000+01:00",                // no seconds
                                           "2026-13-01T00:00:00Z", "2026-00-10T00:00:00Z",  // month
                                           "2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z",  // day of month
                                           "0000-01-01T00:00:00Z",                          // year 0
                                           "2026-12-22T24:00:00Z", "2026-12-22T23:60:00Z",  // time of day
                                           "2026-12-22T23:59:60Z",                          // leap second
                                           "2026-12-22T09:30:00+14:01", "2026-12-22T09:30:00-15:00",  // offset range
                                           "2026-12-22T09:30:00+01:60",                               // offset minutes
                                           "2026-12-22T09:30:00Zjunk", "2026-12-22T09:30:00+01:00 ",  // trailing
                                           " 2026-12-22T09:30:00Z",                                   // leading
                                           "2026-1-22T09:30:00Z", "+2026-12-22T09:30:00Z",            // widths, signs
                                           "2026-12-22T09:3a:00Z"));

}  // namespace
}  // namespace hf::test
