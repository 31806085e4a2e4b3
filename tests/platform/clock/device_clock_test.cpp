/*
 * Sets the device's clock to a known time, runs frames and compares the reading as ISO text. The
 * expected values rest on the fixture's frames lasting 1/60 second, and on the clock belonging to
 * the device, not to one run of the engine.
 */
#include "platform/clock/device_clock.h"

#include <gtest/gtest.h>

#include "platform/clock/iso8601.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class DeviceClockTest : public EngineFixture {
 protected:
  DeviceClock& clock() { return engine().Get<DeviceClock>(); }
  std::string NowText() { return FormatIso8601(clock().Now()); }
  // The result is dereferenced unchecked, so the text must be a valid time with an offset.
  void SetText(const char* text) { clock().Set(*ParseIso8601(text)); }
};

TEST_F(DeviceClockTest, RunsOnWithTheRealTimeFramesFromASetTime) {
  SetText("2026-12-22T09:30:00.0000000+01:00");
  EXPECT_EQ(NowText(), "2026-12-22T09:30:00.0000000+01:00");
  // 90 frames of 1/60 second are 1.5 seconds.
  Frames(90);
  EXPECT_EQ(NowText(), "2026-12-22T09:30:01.5000000+01:00");
}

TEST_F(DeviceClockTest, GameTimeScaleDoesNotSlowIt) {
  SetText("2026-12-22T09:30:00.0000000+01:00");
  engine().clock().SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(NowText(), "2026-12-22T09:30:01.0000000+01:00");
}

TEST_F(DeviceClockTest, AddMovesTheReadingAndKeepsTheOffset) {
  SetText("2026-12-22T23:30:00.0000000-03:00");
  // 23:30 on the 22nd plus 30 hours is 05:30 on the 24th; taking off 50 hours then gives 03:30 on
  // the 22nd. The offset stays -03:00 throughout.
  clock().Add(std::chrono::hours{30});
  EXPECT_EQ(NowText(), "2026-12-24T05:30:00.0000000-03:00");
  clock().Add(-std::chrono::hours{50});
  EXPECT_EQ(NowText(), "2026-12-22T03:30:00.0000000-03:00");
}

TEST_F(DeviceClockTest, BelongsToTheDeviceSoItOutlivesRestartsAndCrashes) {
  SetText("2026-12-22T09:30:00.0000000+01:00");
  Frames(60);
  Restart();
  EXPECT_EQ(NowText(), "2026-12-22T09:30:01.0000000+01:00");
  Frames(60);
  Boot();  // a crash: nothing saved, but the device's clock runs on
  EXPECT_EQ(NowText(), "2026-12-22T09:30:02.0000000+01:00");
}

TEST_F(DeviceClockTest, ReadsTheSystemClockOnlyOnceForTheDevice) {
  auto first = clock().Now();
  EXPECT_EQ(first.utcOffset, SystemLocalTime().utcOffset);
  Restart();
  EXPECT_EQ(clock().Now(), first);  // not read again: only frames move it
  Frames(6);
  // Six frames are 0.1 seconds, compared exactly in clock ticks.
  EXPECT_EQ(clock().Now(), first.Plus(TicksOfSeconds(0.1)));
}

}  // namespace
}  // namespace hf::test
