// When the player is told that progress is not being saved.
#include <gtest/gtest.h>

#include "platform/store/save_watch.h"

namespace hf::store {
namespace {

struct Moment {
  double at;
  bool failed;
  const char* shown;
};

TEST(SaveWatch, SpeaksAfterThreeSecondsOfFailingSavesAndStopsAtTheFirstGoodOne) {
  SaveWatch watch;
  // clang-format off
  const Moment timeline[] = {
      {0.0, false, ""},  {1.0, true, ""},  {2.0, true, ""},   {3.9, true, ""},
      {4.0, true, kCannotSaveNotice},     {9.0, true, kCannotSaveNotice}, {10.0, false, ""},
      {11.0, true, ""},  {13.9, true, ""}, {14.0, true, kCannotSaveNotice},
  };
  // clang-format on
  for (const auto& m : timeline) EXPECT_STREQ(watch.Update(false, m.failed, m.at), m.shown) << "at " << m.at;
}

TEST(SaveWatch, AStoreThatCouldNotBeReadIsSaidAtOnce) {
  SaveWatch watch;
  EXPECT_STREQ(watch.Update(true, false, 0), kCannotReadNotice);
  EXPECT_STREQ(watch.Update(true, true, 10), kCannotReadNotice);
}

}  // namespace
}  // namespace hf::store
