// A store file the system will not let us read is not damage: nothing is put aside, nothing
// is written over it, and the saves are there again once the disk reads.
#include <cerrno>

#include "store_test_support.h"

namespace hf::store_test {
namespace {

class PrefStoreReadError : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SaveFirstAndSecond(dir_.path()));
    before_ = {ReadBytes(dir_.Slot(0)), ReadBytes(dir_.Slot(1))};
  }
  void ExpectFilesUntouched() {
    EXPECT_EQ(dir_.FileNames(), (std::vector<std::string>{"prefs.a", "prefs.b"}));
    EXPECT_TRUE(ReadBytes(dir_.Slot(0)) == before_[0]);
    EXPECT_TRUE(ReadBytes(dir_.Slot(1)) == before_[1]);
  }

  StoreDir dir_;
  LogLines log_;
  std::shared_ptr<store::FileFaults> faults_ = std::make_shared<store::FileFaults>();
  std::array<std::string, 2> before_;
};

struct ReadFailure {
  const char* name;
  store::FileOp op;
  int error;
};

const ReadFailure kFailures[] = {
    {"OpenEMFILE", store::FileOp::OpenRead, EMFILE}, {"OpenEACCES", store::FileOp::OpenRead, EACCES},
    {"OpenENOMEM", store::FileOp::OpenRead, ENOMEM}, {"ReadEIO", store::FileOp::Read, EIO},
    {"ReadENOMEM", store::FileOp::Read, ENOMEM},
};

class PrefStoreUnreadable : public PrefStoreReadError, public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(PrefStoreUnreadable, RunsOnDefaultsWritesNothingAndTheSavesComeBack) {
  faults_->Fail(GetParam().op, GetParam().error);
  {
    PrefStore store(dir_.path(), log_.Fn(), faults_);
    EXPECT_TRUE(store.ReadOnly());
    EXPECT_FALSE(store.HasKey("name"));
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("prefs.a cannot be read"), std::string::npos) << log_.lines[0];
    EXPECT_NE(log_.lines[0].find("prefs.b cannot be read"), std::string::npos);
    EXPECT_NE(log_.lines[0].find("nothing will be saved"), std::string::npos);
    store.SetString("name", "played on defaults");
    faults_->Clear();  // even once the disk reads again, this run writes nothing
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.LastSaveFailed());
    EXPECT_EQ(log_.lines.size(), 2u);  // the refusal is said once
  }
  ExpectFilesUntouched();
  LogLines later;
  PrefStore healed(dir_.path(), later.Fn(), faults_);
  EXPECT_EQ(healed.GetString("name"), "second");
  EXPECT_TRUE(later.lines.empty());
  EXPECT_FALSE(healed.ReadOnly());
}

INSTANTIATE_TEST_SUITE_P(EveryReadFailure, PrefStoreUnreadable, ::testing::ValuesIn(kFailures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PrefStoreReadError, AFailureThatPassesIsRetriedAndLeavesNoTrace) {
  faults_->Fail(store::FileOp::OpenRead, EMFILE, store::kReadTries - 1);
  PrefStore store(dir_.path(), log_.Fn(), faults_);
  EXPECT_EQ(store.GetString("name"), "second");
  EXPECT_FALSE(store.ReadOnly());
  EXPECT_TRUE(log_.lines.empty());
  ExpectFilesUntouched();
  ASSERT_TRUE(store.Save());
}

// Only prefs.a fails all its tries: the readable save is loaded, and still nothing is
// written, since the unreadable file may be the newer one.
TEST_F(PrefStoreReadError, OneUnreadableSlotLoadsTheOtherAndWritesNothing) {
  faults_->Fail(store::FileOp::Read, EIO, store::kReadTries);
  {
    PrefStore store(dir_.path(), log_.Fn(), faults_);
    EXPECT_EQ(store.GetString("name"), "second");
    EXPECT_TRUE(store.ReadOnly());
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("prefs.a cannot be read"), std::string::npos) << log_.lines[0];
    EXPECT_NE(log_.lines[0].find("loaded prefs.b (generation 2)"), std::string::npos);
    EXPECT_FALSE(store.Save());
  }
  ExpectFilesUntouched();
}

}  // namespace
}  // namespace hf::store_test
