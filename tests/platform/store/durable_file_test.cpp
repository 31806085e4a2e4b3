// The file operations under the save protocol.
#include "platform/store/durable_file.h"

#include <sys/stat.h>

#include "store_test_support.h"

namespace hf::store_test {
namespace {

// Content is rounded up to whole 4096-byte blocks, with one block as the least. The current size
// is kept while it holds the content and is at most twice the rounded size: 5000 bytes need 8192,
// so 16384 stays but 16385 does not. The last row is exactly twice and still shrinks, from 24 MiB
// to 12 MiB; the store takes files over 16 MiB for damaged.
TEST(StoreChooseFileSize, KeepsTheSizeWhileItFitsAndIsNotWasteful) {
  struct Case {
    // Bytes to write, the size the file has now (0 for a new one), and the size expected back.
    size_t content, current, want;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 4096},         {1, 0, 4096},          {4096, 0, 4096},       {4097, 0, 8192},
      {100, 4096, 4096},    {100, 8192, 8192},     {100, 12288, 4096},    {5000, 4096, 8192},
      {5000, 16384, 16384}, {5000, 16385, 8192},   {5000, 20480, 8192},   {9000, 8192, 12288},
      {16 << 20, 16 << 20, 16 << 20},              {(8 << 20) + 1, 0, (8 << 20) + 4096},
      {(12 << 20), 24 << 20, 12 << 20},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.content) + " in " + std::to_string(c.current));
    EXPECT_EQ(store::ChooseFileSize(c.content, c.current), c.want);
  }
}

// 5000 bytes take two blocks, so 3192 zero bytes follow them.
TEST(StoreOverwriteDurably, PadsToTheChosenSizeAndReportsCreation) {
  StoreDir dir;
  fs::create_directories(dir.path());
  auto file = dir.File("slot");
  auto first = store::OverwriteDurably(file, std::string(5000, 'a'));
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_TRUE(first.created);
  EXPECT_TRUE(ReadBytes(file) == std::string(5000, 'a') + std::string(8192 - 5000, '\0'));

  // The shorter content must also wipe what is left of the 5000 old bytes, or a stale tail would
  // follow the new data.
  auto second = store::OverwriteDurably(file, "bb");
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_FALSE(second.created);
  // 8 KiB is at most twice what is needed, so the size stays.
  EXPECT_TRUE(ReadBytes(file) == "bb" + std::string(8190, '\0'));
}

TEST(StoreOverwriteDurably, FailsWhenTheFileCannotBeOpened) {
  StoreDir dir;
  // A folder at the path makes opening for writing fail even for root, which permission bits would
  // not.
  fs::create_directories(dir.File("slot"));
  auto w = store::OverwriteDurably(dir.File("slot"), "x");
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("slot"), std::string::npos);
}

TEST(StoreMoveAside, TakesTheFirstFreeNumberAndNeverReplaces) {
  StoreDir dir;
  fs::create_directories(dir.path());
  auto file = dir.File("prefs.a");
  // Number 1 is taken, so the move must go on to 2. A plain rename onto the first name would
  // silently replace the older copy.
  WriteBytes(dir.File("prefs.a.damaged-1"), "older");
  WriteBytes(file, "newer");
  std::string error;
  auto aside = store::MoveAside(file, "damaged", error);
  ASSERT_TRUE(aside) << error;
  EXPECT_EQ(*aside, dir.File("prefs.a.damaged-2"));
  EXPECT_EQ(ReadBytes(dir.File("prefs.a.damaged-1")), "older");
  EXPECT_EQ(ReadBytes(*aside), "newer");
  EXPECT_FALSE(fs::exists(file));
}

TEST(StoreMoveAside, MissingFileIsAnError) {
  StoreDir dir;
  fs::create_directories(dir.path());
  std::string error;
  EXPECT_FALSE(store::MoveAside(dir.File("none"), "damaged", error));
  EXPECT_FALSE(error.empty());
}

TEST(StoreReadWholeFile, RefusesOversizedFilesWithoutReadingThem) {
  StoreDir dir;
  fs::create_directories(dir.path());
  WriteBytes(dir.File("f"), "12345");
  // The limit is inclusive: five bytes are refused at 4 and read at 5.
  EXPECT_EQ(store::ReadWholeFile(dir.File("f"), 4).status, store::FileRead::Status::TooLarge);
  auto ok = store::ReadWholeFile(dir.File("f"), 5);
  EXPECT_EQ(ok.status, store::FileRead::Status::Ok);
  EXPECT_EQ(ok.bytes, "12345");
  EXPECT_EQ(store::ReadWholeFile(dir.File("g"), 5).status, store::FileRead::Status::Missing);
}

TEST(StoreReadWholeFile, SomethingElseInTheFilesPlaceIsAFailureNotAHang) {
  StoreDir dir;
  fs::create_directories(dir.File("folder"));
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // plain blocking open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  for (const char* name : {"folder", "fifo"}) {
    auto r = store::ReadWholeFile(dir.File(name), 100);
    EXPECT_EQ(r.status, store::FileRead::Status::Failed) << name;
    EXPECT_EQ(r.error, "not a regular file");
  }
}

TEST(StoreReadWholeFile, PathThroughAFileIsMissing) {
  StoreDir dir;
  fs::create_directories(dir.path());
  WriteBytes(dir.File("plain"), "x");
  // The system reports ENOTDIR here, not ENOENT. Both must count as Missing, since no such file
  // can exist in either case.
  EXPECT_EQ(store::ReadWholeFile(dir.File("plain") / "prefs.a", 100).status, store::FileRead::Status::Missing);
}

}  // namespace
}  // namespace hf::store_test
