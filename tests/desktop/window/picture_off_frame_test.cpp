// A large promotion picture decoding while the main menu is drawn in a window:
// frames go on while it decodes and none of them waits for it. Only shares of
// the decode's own length are judged, so a busy machine cannot fail it; what a
// frame costs while a picture decodes is a figure of bench_window_frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "open_window_match.h"
#include "platform/net/web_service.h"
#include "support/crafted_pictures.h"

namespace hf::test {
namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

TEST(PictureOffFrameTest, FramesGoOnWhileALargePictureDecodes) {
  auto match = OpenTestWindowMatch("picture-off-frame");
  ASSERT_TRUE(match);
  match->StartMainMenu();
  auto timedFrame = [&] {
    Clock::time_point start = Clock::now();
    match->Run(1);
    return Ms(Clock::now() - start).count();
  };
  double calm = 0;
  for (int i = 0; i < 20; ++i) calm = std::max(calm, timedFrame());

  // 4096x4096 with detail: a couple of hundred milliseconds to decode on a fast machine.
  std::string picture = GeneratedPng(4096, 4096);
  auto& web = match->engine().Get<WebService>();
  Clock::time_point start = Clock::now();
  auto decode = web.Decode(picture, {640, 200});
  double longest = 0;
  int frames = 0;
  while (!decode->IsDone()) {
    ASSERT_LT(Ms(Clock::now() - start).count(), 120000) << "the decode never arrived";
    longest = std::max(longest, timedFrame());
    ++frames;
  }
  double decoding = Ms(Clock::now() - start).count();
  ASSERT_TRUE(decode->Result().picture) << decode->Result().error;
  EXPECT_EQ(decode->Result().picture->width, 640);
  RecordProperty("decode_ms", static_cast<int>(decoding));
  RecordProperty("frames_while_decoding", frames);
  RecordProperty("longest_frame_ms", static_cast<int>(longest));
  RecordProperty("longest_calm_frame_ms", static_cast<int>(calm));
  // Decoded on the main thread, the picture would arrive in the one frame that decoded it.
  EXPECT_GE(frames, 3) << "the decode took " << decoding << " ms";
  EXPECT_LT(longest, decoding / 2) << "one frame held much of the decode (longest frame " << longest
                                   << " ms while decoding, " << calm << " ms before)";
}

}  // namespace
}  // namespace hf::test
