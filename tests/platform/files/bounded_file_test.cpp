// The one reader of whole files the game is pointed at: only regular files, never more
// than the cap, and a clear reason otherwise.
#include "platform/files/bounded_file.h"

#include <sys/stat.h>

#include <fstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace hf::test {
namespace {

namespace fs = std::filesystem;

constexpr size_t kCap = 1000;

class BoundedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = FreshDir("bounded-file"); }
  fs::path Write(const char* name, size_t bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << std::string(bytes, 'x');
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(BoundedFileTest, ReadsARegularFileUpToTheCapWhole) {
  for (size_t size : {size_t{0}, size_t{1}, kCap}) {
    BoundedRead read = ReadBoundedFile(Write("file", size), kCap);
    ASSERT_TRUE(read.bytes) << size << ": " << read.problem;
    EXPECT_EQ(*read.bytes, std::string(size, 'x'));
  }
}

// None of these may be read into memory, nor wait: each is refused before its bytes.
TEST_F(BoundedFileTest, RefusesWhatIsNotASmallRegularFile) {
  fs::create_symlink("/dev/zero", dir_ / "zero");
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder");
  Write("over", kCap + 1);
  // 100 MB claimed by a sparse file: nothing is written to the disk.
  std::ofstream(dir_ / "huge").close();
  fs::resize_file(dir_ / "huge", size_t{100} << 20);
  struct Case {
    const char* name;
    const char* problem;
  };
  // clang-format off
  for (auto c : {Case{"zero",    "is not a regular file"},
                 Case{"fifo",    "is not a regular file"},
                 Case{"folder",  "is a folder"},
                 Case{"over",    "is larger than 1000 bytes"},
                 Case{"huge",    "is larger than 1000 bytes"},
                 Case{"missing", "cannot be opened (No such file or directory)"}}) {
    // clang-format on
    BoundedRead read = ReadBoundedFile(dir_ / c.name, kCap);
    EXPECT_FALSE(read.bytes) << c.name;
    EXPECT_EQ(read.problem, c.problem) << c.name;
  }
}

// Standard input that never ends (/dev/zero piped in) stops at the cap.
class EndlessZeros : public std::streambuf {
 protected:
  int_type underflow() override {
    setg(zeros_, zeros_, zeros_ + sizeof zeros_);
    return 0;
  }

 private:
  char zeros_[4096] = {};
};

TEST(BoundedStreamTest, StopsAnEndlessStreamAtTheCap) {
  EndlessZeros zeros;
  std::istream in(&zeros);
  BoundedRead read = ReadBoundedStream(in, kCap);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.problem, "is larger than 1000 bytes");
  std::istringstream small("frames 1\n");
  EXPECT_EQ(ReadBoundedStream(small, kCap).bytes, "frames 1\n");
}

}  // namespace
}  // namespace hf::test
