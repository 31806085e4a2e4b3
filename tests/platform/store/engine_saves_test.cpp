// The engine's background saves as the window has them: on the I/O thread, not waited
// for by a frame, and waited for by an orderly quit.
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class EngineBackgroundSaves : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto o = Options();
    o.saveWriting = SaveWriting::InBackground;
    Boot(o);
  }
};

TEST_F(EngineBackgroundSaves, AnOrderlyQuitWaitsForTheLastSave) {
  for (int32_t n = 1; n <= 50; ++n) {
    engine().store().SetInt("n", n);
    EXPECT_TRUE(engine().store().SaveInBackground());  // handed over, not waited for
    Frames(1);
  }
  engine().store().SetInt("n", 51);  // written by the quit's own save
  engine().ShutdownOrderly();
  EXPECT_FALSE(engine().store().LastSaveFailed());
  engine_.reset();
  EXPECT_EQ(PrefStore(dataDir_).GetInt("n"), 51);
}

TEST_F(EngineBackgroundSaves, AnEngineGoingAwayFinishesTheWriteInHand) {
  engine().store().SetInt("n", 7);
  engine().store().SaveInBackground();
  engine_.reset();
  EXPECT_EQ(PrefStore(dataDir_).GetInt("n"), 7);
}

}  // namespace
}  // namespace hf::test
