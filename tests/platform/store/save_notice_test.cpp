// The notice about failing saves, as the frame loop brings it up and down.
#include <cerrno>

#include "platform/store/store_device.h"
#include "platform/ui/save_notice.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Saves every frame, as a game that keeps its progress on disk would, with its writes on
// the I/O thread and waited for, as the automation driver has them.
class SaveNoticeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto o = Options();
    o.saveWriting = SaveWriting::InBackgroundWaited;
    Boot(o);
    Scene(R"({"objects": [{"name": "Thing"}]})");
  }
  void SavingSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      engine().store().Save();
      engine().RunFrame();
    }
  }
  SaveNotice* Notice() { return world().FindObjectOfType<SaveNotice>(); }
  store::FileFaults& Disk() { return *device_.Get<StoreDisk>().faults; }
};

TEST_F(SaveNoticeTest, ComesAfterThreeSecondsOfFailingSavesAndGoesWithTheFirstGoodOne) {
  SavingSeconds(1);
  EXPECT_EQ(Notice(), nullptr);
  Disk().Fail(store::FileOp::Flush, ENOSPC);
  SavingSeconds(2.9);
  EXPECT_EQ(Notice(), nullptr);
  SavingSeconds(0.2);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->Shown);
  EXPECT_EQ(Notice()->Label->text, store::kCannotSaveNotice);
  EXPECT_TRUE(Notice()->Label->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(Notice()->Label->raycastTarget);

  world().DestroySceneObjects();  // as a scene load does: every screen shows it
  Scene(R"({"objects": [{"name": "Other"}]})");
  SavingSeconds(0.1);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->Shown);

  Disk().Clear();
  SavingSeconds(1.0 / 60);
  EXPECT_FALSE(Notice()->Shown);
  EXPECT_FALSE(Notice()->Label->gameObject().ActiveInHierarchy());
}

// The phone build's saves land in the folder and fail on their way to IndexedDB.
TEST_F(SaveNoticeTest, AFailingMirrorIsToldAsAFailingDiskIs) {
  auto& mirror = device_.Get<StoreMirror>();
  mirror.failing = true;
  SavingSeconds(2.9);
  EXPECT_EQ(Notice(), nullptr);
  SavingSeconds(0.2);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->Message, store::kCannotSaveNotice);
  mirror.failing = false;
  SavingSeconds(1.0 / 60);
  EXPECT_FALSE(Notice()->Shown);

  // Emptied under the game (site data cleared): told at once, until it is written back.
  mirror.emptied = true;
  SavingSeconds(1.0 / 60);
  EXPECT_TRUE(Notice()->Shown);
  EXPECT_EQ(Notice()->Message, store::kCannotSaveNotice);
  mirror.emptied = false;
  SavingSeconds(1.0 / 60);
  EXPECT_FALSE(Notice()->Shown);
}

TEST_F(SaveNoticeTest, AStoreThatCouldNotBeReadIsShownFromTheFirstFrame) {
  SavingSeconds(0.1);
  Disk().Fail(store::FileOp::OpenRead, EIO);
  Restart();
  Disk().Clear();
  Frames(1);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->Message, store::kCannotReadNotice);
}

}  // namespace
}  // namespace hf::test
