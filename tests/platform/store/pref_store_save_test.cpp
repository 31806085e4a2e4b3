// The save protocol as seen on disk: two alternating files, the older one the backup.
#include "store_test_support.h"

namespace hf::store_test {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. An invalid slot
// fails the test, but the generation is still returned.
uint64_t GenerationIn(const fs::path& dir, int slot) {
  auto content = store::ReadSlot(dir, slot);
  EXPECT_EQ(content.kind, store::SlotContent::Kind::Valid) << content.store.problem;
  return content.store.generation;
}

TEST(PrefStoreSave, AlternatesBetweenTwoFilesKeepingThePreviousSave) {
  StoreDir dir;
  PrefStore store(dir.path());
  // Save 1 goes to prefs.a, save 2 to prefs.b and save 3 to prefs.a again. That leaves generation
  // 3 in slot 0, and generation 2 with n = 2 as the backup in slot 1.
  for (int32_t n = 1; n <= 3; ++n) {
    store.SetInt("n", n);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(dir.FileNames(), (std::vector<std::string>{"prefs.a", "prefs.b"}));
  EXPECT_EQ(GenerationIn(dir.path(), 0), 3u);
  EXPECT_EQ(GenerationIn(dir.path(), 1), 2u);
  EXPECT_EQ(store::ReadSlot(dir.path(), 1).store.values.at("n").i, 2);
}

TEST(PrefStoreSave, ReopenedStoreContinuesTheGenerationsInTheOlderFile) {
  StoreDir dir;
  {
    PrefStore store(dir.path());
    // A save with no values still counts: these two leave generation 1 in prefs.a and 2 in
    // prefs.b. The reopened store must go on with 3 and put it in prefs.a, or it would overwrite
    // the newest save.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
  }
  PrefStore reopened(dir.path());
  reopened.SetInt("after", 1);
  ASSERT_TRUE(reopened.Save());
  EXPECT_EQ(GenerationIn(dir.path(), 0), 3u);
  EXPECT_EQ(GenerationIn(dir.path(), 1), 2u);
  EXPECT_EQ(PrefStore(dir.path()).GetInt("after"), 1);
}

TEST(PrefStoreSave, FilesStayWholeBlocksAsTheStoreGrowsAndShrinks) {
  StoreDir dir;
  PrefStore store(dir.path());
  // Grows from one block to five (20000 bytes need 20480) and shrinks again.
  for (size_t size : {10u, 20000u, 100u, 5u}) {
    store.SetString("s", std::string(size, 'x'));
    ASSERT_TRUE(store.Save());
    // The second save brings the other slot to the new size too, so both files are checked at each
    // step.
    ASSERT_TRUE(store.Save());
    for (int slot = 0; slot < 2; ++slot) EXPECT_EQ(fs::file_size(dir.Slot(slot)) % 4096, 0u);
    EXPECT_EQ(PrefStore(dir.path()).GetString("s").size(), size);
  }
}

TEST(PrefStoreSave, CreatesMissingDataFolders) {
  StoreDir dir;
  auto nested = dir.path() / "one" / "two";
  PrefStore store(nested);
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(nested).GetInt("a"), 1);
}

TEST(PrefStoreSave, DataFolderThatIsAFileMakesSavesFailWithALogLine) {
  StoreDir dir;
  fs::create_directories(dir.path());
  WriteBytes(dir.File("plain"), "x");
  LogLines log;
  PrefStore store(dir.File("plain"), log.Fn());
  // The first line comes from opening the store, the second from the failed save. Values still
  // work in memory throughout.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot create the data folder"), std::string::npos);
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(store.GetInt("a"), 1);
}

// A slot path that cannot be written: a folder stands where the file should be.
class PrefStoreFailingSave : public ::testing::Test {
 protected:
  StoreDir dir_;
  LogLines log_;
};

TEST_F(PrefStoreFailingSave, ReturnsFalseLogsAndKeepsMemory) {
  PrefStore store(dir_.path(), log_.Fn());
  store.SetInt("Curreny", 150);
  // Made only after the store is open, because opening puts aside whatever is in a slot that is
  // not a regular file.
  fs::create_directory(dir_.Slot(0));
  EXPECT_FALSE(store.Save());
  // Only saves that succeed are counted.
  EXPECT_EQ(store.SaveCount(), 0);
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("save failed"), std::string::npos);
  EXPECT_NE(log_.lines[0].find("prefs.a"), std::string::npos);
  EXPECT_EQ(store.GetInt("Curreny"), 150);

  // The same store must recover once the obstacle is gone, without being reopened.
  fs::remove(dir_.Slot(0));
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(dir_.path()).GetInt("Curreny"), 150);
}

TEST_F(PrefStoreFailingSave, LeavesTheLastGoodSaveLoadable) {
  PrefStore store(dir_.path(), log_.Fn());
  store.SetInt("n", 1);
  ASSERT_TRUE(store.Save());  // prefs.a
  store.SetInt("n", 2);
  ASSERT_TRUE(store.Save());  // prefs.b; prefs.a is next
  // The file has to go first, as a folder cannot be created over it. This loses generation 1, so
  // prefs.b is the only good save left.
  fs::remove(dir_.Slot(0));
  fs::create_directory(dir_.Slot(0));
  store.SetInt("n", 3);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(PrefStore(dir_.path()).GetInt("n"), 2);
  // GetSaved answers from disk: 2, although memory already holds 3.
  EXPECT_EQ(store.GetSaved("n")->i, 2);
}

}  // namespace
}  // namespace hf::store_test
