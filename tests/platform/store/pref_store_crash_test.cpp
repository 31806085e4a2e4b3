// A store survives its process being killed at any moment, saves included: after each kill
// it holds one whole generation, at least the last one whose save had returned.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "store_test_support.h"

namespace hf::store_test {
namespace {

constexpr int kKills = 200;
constexpr int kIntKeys = 60;

// Varies in length so that saves span one to nine pages and the file grows and shrinks.
std::string Filler(int32_t gen) {
  std::string unit = std::to_string(gen) + ";";
  std::string s;
  while (s.size() < 2000 + static_cast<size_t>(gen % 9) * 4000) s += unit;
  return s;
}

void WriteGeneration(PrefStore& store, int32_t gen) {
  for (int k = 0; k < kIntKeys; ++k) store.SetInt("k" + std::to_string(k), gen);
  store.SetFloat("f", static_cast<float>(gen) * 0.5f);
  store.SetString("s", Filler(gen));
  store.SetInt("gen", gen);
}

void ExpectOneGeneration(const PrefStore& store, int32_t gen) {
  for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(store.GetInt("k" + std::to_string(k), -1), gen) << "key k" << k;
  EXPECT_EQ(store.GetFloat("f", -1), static_cast<float>(gen) * 0.5f);
  EXPECT_EQ(store.GetString("s"), gen > 0 ? Filler(gen) : "");
}

// Saves new generations until killed, writing each one to `report_fd` once Save() returned.
[[noreturn]] void SaveUntilKilled(const fs::path& dir, int report_fd) {
  PrefStore store(dir);
  for (int32_t gen = store.GetInt("gen") + 1; gen < 1'000'000'000; ++gen) {
    WriteGeneration(store, gen);
    if (!store.Save()) ::_exit(3);
    if (::write(report_fd, &gen, sizeof gen) != sizeof gen) ::_exit(4);  // the test is gone
  }
  ::_exit(0);
}

class SaverProcess {
 public:
  explicit SaverProcess(const fs::path& dir) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      SaveUntilKilled(dir, fds[1]);
    }
    ::close(fds[1]);
    read_fd_ = fds[0];
  }
  ~SaverProcess() {
    if (pid_ > 0) KillAndCollect();
    if (read_fd_ >= 0) ::close(read_fd_);
  }
  bool started() const { return pid_ > 0 && read_fd_ >= 0; }

  // Waits for the next completed save; false when the saver ended by itself.
  bool AwaitReport() {
    int32_t gen;
    if (::read(read_fd_, &gen, sizeof gen) != sizeof gen) return false;
    last_ = gen;
    return true;
  }

  // Returns the last generation reported before the kill, or 0.
  int32_t KillAndCollect() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    pid_ = -1;
    while (AwaitReport()) {
    }
    return last_;
  }
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int read_fd_ = -1;
  int32_t last_ = 0;
  int status_ = 0;
};

TEST(PrefStoreCrash, KilledSaverAlwaysLeavesTheLastCompletedSave) {
  StoreDir dir;
  std::mt19937 rng(20240611);
  int32_t floor = 0;
  for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    SaverProcess saver(dir.path());
    ASSERT_TRUE(saver.started());
    for (unsigned n = rng() % 4; n > 0; --n) ASSERT_TRUE(saver.AwaitReport()) << "saver ended, status " << saver.status();
    volatile unsigned spin = 0;  // a varying moment within the next save
    for (unsigned n = rng() % 60000; n > 0; --n) spin = spin + 1;
    floor = std::max(floor, saver.KillAndCollect());
    ASSERT_TRUE(WIFSIGNALED(saver.status())) << "saver ended by itself, status " << saver.status();

    LogLines log;
    PrefStore store(dir.path(), log.Fn());
    int32_t gen = store.GetInt("gen");
    EXPECT_GE(gen, floor);
    ExpectOneGeneration(store, gen);
    ASSERT_LE(log.lines.size(), 1u);
    if (!log.lines.empty() && floor > 0) {
      EXPECT_EQ(log.lines[0].find("starting from defaults"), std::string::npos) << log.lines[0];
    }
    floor = std::max(floor, gen);
  }
  EXPECT_GT(floor, kKills / 2);
  size_t torn = 0;
  for (const auto& name : dir.FileNames()) torn += name.find(".damaged-") != std::string::npos;
  ::testing::Test::RecordProperty("torn_saves_recovered", static_cast<int>(torn));
}

}  // namespace
}  // namespace hf::store_test
