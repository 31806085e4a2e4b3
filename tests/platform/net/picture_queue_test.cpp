// Pictures decoded off the frame: what arrives is what the same bytes decode
// to on the calling thread, a decode let go of is never waited for, and the
// queue can go while its worker is busy.
#include "platform/net/picture_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/net/wait_for_all.h"
#include "support/crafted_pictures.h"

namespace hf::test {
namespace {

TEST(PictureQueueTest, EachDecodeArrivesAsTheSameBytesDecodeHere) {
  const PictureFit banner{64, 32, size_t{1} << 20};
  // clang-format off
  const std::vector<std::string> inputs = {
      GeneratedPng(300, 200),                       // scaled to the banner while it decodes
      EncodeJpeg(40, 24, Pattern(40, 24, 3)),
      JpegWithOversizedHuffmanTable(257),           // refused
      PngHeaderOnly(5000, 5000),                    // refused from the header
      "not a picture",
  };
  // clang-format on
  PictureQueue queue;
  std::vector<std::shared_ptr<PictureDecode>> decodes;
  for (const std::string& bytes : inputs) decodes.push_back(queue.Start(bytes, banner));
  EXPECT_EQ(queue.PendingCount(), inputs.size());
  ASSERT_TRUE(WaitForAll(queue, 60));
  for (size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(decodes[i]->IsDone());
    PictureResult here = DecodePicture(inputs[i], banner);
    const PictureResult& there = decodes[i]->Result();
    EXPECT_EQ(there.error, here.error);
    ASSERT_EQ(!there.picture, !here.picture);
    if (!here.picture) continue;
    EXPECT_EQ(there.picture->width, here.picture->width);
    EXPECT_EQ(there.picture->height, here.picture->height);
    EXPECT_EQ(there.picture->rgba, here.picture->rgba);
  }
}

TEST(PictureQueueTest, ADecodeLetGoOfIsNotWaitedFor) {
  PictureQueue queue;
  queue.Start(GeneratedPng(512, 512), {});  // nobody keeps it
  auto kept = queue.Start(GeneratedPng(8, 8), {});
  ASSERT_TRUE(WaitForAll(queue, 60));
  EXPECT_EQ(queue.PendingCount(), 0u);
  ASSERT_TRUE(kept->IsDone());
  EXPECT_TRUE(kept->Result().picture) << kept->Result().error;
}

TEST(PictureQueueTest, TheQueueGoesWhileItsWorkerIsBusy) {
  std::vector<std::shared_ptr<PictureDecode>> decodes;
  {
    PictureQueue queue;
    std::string large = FlatPng(2048, 2048);
    for (int i = 0; i < 3; ++i) decodes.push_back(queue.Start(large, {256, 256}));
  }
  for (auto& decode : decodes) EXPECT_FALSE(decode->IsDone()) << "nothing is handed over once the queue is gone";
}

}  // namespace
}  // namespace hf::test
