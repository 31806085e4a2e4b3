// Saves written on the I/O thread: the same files as a save on the caller's thread, on disk
// when Save() returns, a request made during a write folded into the next one, and nothing
// lost at the end.
#include <array>
#include <cerrno>
#include <future>

#include "platform/store/save_queue.h"
#include "store_test_support.h"

namespace hf::store_test {
namespace {

store::EncodedEntries Tagged(const std::string& tag) {
  store::EncodedEntries e;
  e.payload = tag;
  return e;
}

// The first write waits for the test to let it go, so that later requests meet a write in flight.
TEST(StoreSaveQueue, RequestsMadeDuringAWriteFoldIntoTheNext) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> first_started;
  std::vector<std::string> written;
  store::SaveQueue queue([&](const store::EncodedEntries& e) {
    if (written.empty()) {
      first_started.set_value();
      released.wait();
    }
    written.push_back(e.payload);
    return store::SaveResult{true, {"wrote " + e.payload}};
  });
  queue.Submit(Tagged("1"));
  first_started.get_future().wait();
  for (const char* tag : {"2", "3", "4"}) queue.Submit(Tagged(tag));
  release.set_value();
  queue.WaitIdle();
  EXPECT_EQ(written, (std::vector<std::string>{"1", "4"}));
  auto results = queue.TakeResults();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].log, std::vector<std::string>{"wrote 4"});
  EXPECT_TRUE(queue.TakeResults().empty());
}

TEST(StoreSaveQueue, StoppingWritesWhatIsStillWaiting) {
  std::vector<std::string> written;
  {
    store::SaveQueue queue([&](const store::EncodedEntries& e) {
      written.push_back(e.payload);
      return store::SaveResult{true, {}};
    });
    queue.Submit(Tagged("last"));
  }
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back(), "last");
}

TEST(PrefStoreBackground, WritesTheSameFilesAndReportsOnFlush) {
  StoreDir dir;
  {
    PrefStore store(dir.path());
    store.WriteInBackground();
    for (int32_t n = 1; n <= 3; ++n) {
      store.SetInt("n", n);
      ASSERT_TRUE(store.Save());
      ASSERT_TRUE(store.Flush());
      EXPECT_EQ(store.GetSaved("n")->i, n);
    }
    EXPECT_EQ(store.SaveCount(), 3);
    EXPECT_EQ(store::ReadSlot(dir.path(), 0).store.generation, 3u);
    EXPECT_EQ(store::ReadSlot(dir.path(), 1).store.generation, 2u);
  }
  EXPECT_EQ(PrefStore(dir.path()).GetInt("n"), 3);
}

// Read straight from the slot files, without waiting for the I/O thread: a save that only
// queued its write would be found missing here nearly every time.
TEST(PrefStoreBackground, SaveReturnsWithItsWriteOnDiskEvenBehindABackgroundOne) {
  StoreDir dir;
  PrefStore store(dir.path());
  store.WriteInBackground();
  for (int32_t n = 1; n <= 40; ++n) {
    store.SetInt("tick", n);
    ASSERT_TRUE(store.SaveInBackground());  // in flight, or waiting, when Save() comes
    store.SetInt("n", n);
    ASSERT_TRUE(store.Save());
    std::array<store::SlotContent, 2> slots = {store::ReadSlot(dir.path(), 0), store::ReadSlot(dir.path(), 1)};
    int newest = store::NewestValid(slots);
    ASSERT_GE(newest, 0) << n;
    ASSERT_EQ(slots[newest].store.values.at("n").i, n);
    EXPECT_EQ(slots[newest].store.values.at("tick").i, n);
  }
  EXPECT_LE(store.SaveCount(), 80);
}

TEST(PrefStoreBackground, TheSnapshotIsTakenWhenSaveIsCalled) {
  StoreDir dir;
  {
    PrefStore store(dir.path());
    store.WriteInBackground();
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SaveInBackground());
    store.SetInt("n", 2);  // after the request: in memory only
  }
  EXPECT_EQ(PrefStore(dir.path()).GetInt("n"), 1);
}

TEST(PrefStoreBackground, AFailedWriteIsLoggedOnTheCallersThreadAndTheNextOneRecovers) {
  StoreDir dir;
  LogLines log;
  auto faults = std::make_shared<store::FileFaults>();
  PrefStore store(dir.path(), log.Fn(), faults);
  store.WriteInBackground();
  store.SetInt("n", 1);
  ASSERT_TRUE(store.Save() && store.Flush());
  faults->Fail(store::FileOp::Write, ENOSPC);
  store.SetInt("n", 2);
  EXPECT_TRUE(store.SaveInBackground());  // queued
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.LastSaveFailed());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("save failed: cannot write"), std::string::npos) << log.lines[0];
  EXPECT_EQ(store.GetSaved("n")->i, 1);
  faults->Clear();
  EXPECT_TRUE(store.SaveInBackground() && store.Flush());
  EXPECT_FALSE(store.LastSaveFailed());
  EXPECT_EQ(store.GetSaved("n")->i, 2);
  // A durable save on a failing disk gives its own outcome, logged by the time it returns.
  faults->Fail(store::FileOp::Flush, EIO);
  store.SetInt("n", 3);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.lines.size(), 2u);
  faults->Clear();
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetSaved("n")->i, 3);
}

TEST(PrefStoreBackground, ManyRequestsInARowEndWithTheLastState) {
  StoreDir dir;
  {
    PrefStore store(dir.path());
    store.WriteInBackground();
    for (int32_t n = 1; n <= 200; ++n) {
      store.SetInt("n", n);
      store.SaveInBackground();
    }
    ASSERT_TRUE(store.Flush());
    EXPECT_GE(store.SaveCount(), 1);
    EXPECT_LE(store.SaveCount(), 200);
  }
  EXPECT_EQ(PrefStore(dir.path()).GetInt("n"), 200);
}

}  // namespace
}  // namespace hf::store_test

namespace hf::store_test {
namespace {

TEST(PrefStoreBackground, WaitingForEachSaveGivesItsOutcomeAndTheSameFiles) {
  StoreDir dir;
  auto faults = std::make_shared<store::FileFaults>();
  PrefStore store(dir.path(), {}, faults);
  store.WriteInBackground(PrefStore::Wait::EachSave);
  for (int32_t n = 1; n <= 3; ++n) {
    store.SetInt("n", n);
    ASSERT_TRUE(store.SaveInBackground());
  }
  EXPECT_EQ(store.SaveCount(), 3);
  EXPECT_EQ(store::ReadSlot(dir.path(), 0).store.generation, 3u);
  EXPECT_EQ(store::ReadSlot(dir.path(), 1).store.generation, 2u);
  faults->Fail(store::FileOp::Write, EIO);
  EXPECT_FALSE(store.SaveInBackground());
}

// The headless game's way for background saves: a failing disk, and the first save that
// lands after it, are waited for, so the failure and its end are known when it returns; a
// healthy disk is not, and its writes are all there after Flush().
TEST(PrefStoreBackground, WaitingWhileTheDiskFailsKnowsEachFailureAndItsEndAtOnce) {
  StoreDir dir;
  LogLines log;
  auto faults = std::make_shared<store::FileFaults>();
  PrefStore store(dir.path(), log.Fn(), faults);
  store.WriteInBackground(PrefStore::Wait::WhileDiskFails);
  store.SetInt("n", 1);
  ASSERT_TRUE(store.SaveInBackground());
  ASSERT_TRUE(store.Flush());  // the disk changes between writes, as the driver has it
  faults->Fail(store::FileOp::Write, ENOSPC, 2);
  for (int32_t n = 2; n <= 3; ++n) {
    store.SetInt("n", n);
    EXPECT_FALSE(store.SaveInBackground()) << n;
    EXPECT_TRUE(store.LastSaveFailed());
    ASSERT_EQ(log.lines.size(), static_cast<size_t>(n - 1));
    EXPECT_NE(log.lines.back().find("save failed"), std::string::npos) << log.lines.back();
  }
  store.SetInt("n", 4);
  EXPECT_TRUE(store.SaveInBackground());  // the disk is healthy again, but the last save failed: waited for
  EXPECT_FALSE(store.LastSaveFailed());
  EXPECT_EQ(store.SaveCount(), 2);
  for (int32_t n = 5; n <= 8; ++n) {
    store.SetInt("n", n);
    EXPECT_TRUE(store.SaveInBackground());
  }
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.GetSaved("n")->i, 8);
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace hf::store_test
