/*
 * Runs SpawnOpenerBackend against a small shell script that records its arguments, so the tests
 * see what a real child process receives. Each test opens addresses, calls Reap(true) to collect
 * the children, and only then reads the record or the running count.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/links/spawn_opener_backend.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// A stand-in for xdg-open that writes the arguments it was given, one per line.
class SpawnOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshDir("opener");
    program = dir / "fake-xdg-open";
    // The temporary stream closes at the end of this statement, before the script is run. The
    // script writes to a .tmp file and renames it, so args appears only when complete.
    std::ofstream(program) << "#!/bin/sh\n"
                           << "out='" << (dir / "args").string() << "'\n"
                           << "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                           << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out.tmp\"; done\n"
                           << "mv \"$out.tmp\" \"$out\"\n";
    chmod(program.c_str(), 0700);
  }
  std::string ArgsSeen() {
    std::ifstream in(dir / "args");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path dir, program;
};

TEST_F(SpawnOpenerTest, TheAddressArrivesAsOneArgumentAndNoShellReadsIt) {
  SpawnOpenerBackend backend(program.string());
  // Had a shell parsed this address, the part after the semicolon would have created the pwned
  // file.
  const std::string address = "https://x.example/?a=1;touch " + (dir / "pwned").string() + "&b=$(id)`id`|cat";
  ASSERT_TRUE(backend.Open(address));
  EXPECT_EQ(backend.Reap(true), 1);
  // The first line is the argument count, then each argument in brackets.
  EXPECT_EQ(ArgsSeen(), "1\n[" + address + "]\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST_F(SpawnOpenerTest, FinishedChildrenAreCollected) {
  SpawnOpenerBackend backend(program.string());
  backend.Open("https://x.example/1");
  backend.Open("https://x.example/2");
  backend.Reap(true);
  EXPECT_EQ(backend.Running(), 0u);
}

TEST_F(SpawnOpenerTest, AMissingOpenerProgramIsAFailureNotACrash) {
  SpawnOpenerBackend backend((dir / "no-such-opener").string());
  EXPECT_FALSE(backend.Open("https://x.example/"));
  EXPECT_EQ(backend.Running(), 0u);
}

}  // namespace
}  // namespace hf::test
