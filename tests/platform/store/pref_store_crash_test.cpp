// A store survives its process being killed at any moment, saves included: after each kill
// it holds one whole generation, at least the last one whose save had returned.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// Generation 0 is the empty store of a folder never saved to.
void ExpectOneGeneration(const PrefStore& store, int32_t gen) {
  if (gen == 0) {
    EXPECT_FALSE(store.HasKey("k0") || store.HasKey("f") || store.HasKey("s"));
    return;
  }
  for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(store.GetInt("k" + std::to_string(k), -1), gen) << "key k" << k;
  EXPECT_EQ(store.GetFloat("f", -1), static_cast<float>(gen) * 0.5f);
  EXPECT_TRUE(store.GetString("s") == Filler(gen));
}

struct Report {
  char kind;  // 'B' right before Save(), 'D' once it returned
  int32_t gen;
};

// Saves new generations until killed, telling `report_fd` about each one. A save is done
// once Save() has returned, on the I/O thread too.
[[noreturn]] void SaveUntilKilled(const fs::path& dir, int report_fd, bool background) {
  PrefStore store(dir);
  if (background) store.WriteInBackground();
  for (int32_t gen = store.GetInt("gen") + 1; gen < 1'000'000'000; ++gen) {
    WriteGeneration(store, gen);
    Report begin{'B', gen};
    if (::write(report_fd, &begin, sizeof begin) != sizeof begin) ::_exit(4);  // the test is gone
    if (!store.Save()) ::_exit(3);
    Report done{'D', gen};
    if (::write(report_fd, &done, sizeof done) != sizeof done) ::_exit(4);
  }
  ::_exit(0);
}

using Clock = std::chrono::steady_clock;

class SaverProcess {
 public:
  SaverProcess(const fs::path& dir, int32_t saved, bool background) : last_begun_(saved), last_done_(saved) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      SaveUntilKilled(dir, fds[1], background);
    }
    ::close(fds[1]);
    read_fd_ = fds[0];
  }
  ~SaverProcess() {
    if (pid_ > 0) KillAndCollect();
    if (read_fd_ >= 0) ::close(read_fd_);
  }
  bool started() const { return pid_ > 0 && read_fd_ >= 0; }

  // Waits for the next report of `kind`; false when the saver ended by itself.
  bool Await(char kind) {
    Report r;
    do {
      if (::read(read_fd_, &r, sizeof r) != sizeof r) return false;
      Note(r);
    } while (r.kind != kind);
    return true;
  }

  void KillAndCollect() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    pid_ = -1;
    while (Await('D')) {
    }
  }

  int32_t last_begun() const { return last_begun_; }
  int32_t last_done() const { return last_done_; }
  Clock::time_point begun_at() const { return begun_at_; }
  Clock::duration save_time() const { return save_time_; }
  int status() const { return status_; }

 private:
  void Note(const Report& r) {
    auto now = Clock::now();
    if (r.kind == 'B') {
      last_begun_ = r.gen;
      begun_at_ = now;
    } else {
      last_done_ = r.gen;
      save_time_ = now - begun_at_;
    }
  }

  pid_t pid_ = -1;
  int read_fd_ = -1;
  int32_t last_begun_, last_done_;
  Clock::time_point begun_at_;
  Clock::duration save_time_{};
  int status_ = 0;
};

// Kills one saver somewhere between the start of a save and a little after the usual end
// of one, which it learns from the saves it sees complete.
void KillDuringASave(SaverProcess& saver, std::mt19937& rng, Clock::duration& usual) {
  for (auto n = rng() % 3; n > 0; --n) ASSERT_TRUE(saver.Await('D')) << "status " << saver.status();
  if (saver.save_time() > Clock::duration::zero()) usual = saver.save_time();
  ASSERT_TRUE(saver.Await('B')) << "status " << saver.status();
  auto moment = saver.begun_at() + usual * std::uniform_real_distribution<double>(0, 1.3)(rng);
  while (Clock::now() < moment) {
  }
  saver.KillAndCollect();
}

class PrefStoreCrash : public ::testing::TestWithParam<bool> {};

TEST_P(PrefStoreCrash, KilledSaverAlwaysLeavesTheLastCompletedSave) {
  StoreDir dir;
  std::mt19937 rng(20240611);
  int32_t saved = 0;
  int in_save = 0;
  Clock::duration usual{};
  for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    SaverProcess saver(dir.path(), saved, GetParam());
    ASSERT_TRUE(saver.started());
    KillDuringASave(saver, rng, usual);
    ASSERT_TRUE(WIFSIGNALED(saver.status())) << "saver ended by itself, status " << saver.status();
    in_save += saver.last_begun() != saver.last_done();

    LogLines log;
    PrefStore store(dir.path(), log.Fn());
    int32_t gen = store.GetInt("gen");
    EXPECT_TRUE(gen == saver.last_done() || gen == saver.last_begun())
        << gen << " after " << saver.last_done() << " saved, " << saver.last_begun() << " begun";
    ExpectOneGeneration(store, gen);
    ASSERT_LE(log.lines.size(), 1u);
    if (!log.lines.empty()) {
      EXPECT_NE(log.lines[0].find("; loaded"), std::string::npos) << log.lines[0];
    }
    saved = gen;
  }
  size_t torn = 0;
  for (const auto& name : dir.FileNames()) torn += name.find(".damaged-") != std::string::npos;
  ::testing::Test::RecordProperty("kills_inside_a_save", in_save);
  ::testing::Test::RecordProperty("torn_saves_recovered", static_cast<int>(torn));
}

INSTANTIATE_TEST_SUITE_P(SavesWritten, PrefStoreCrash, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "OnTheIoThread" : "OnTheCallersThread"; });

}  // namespace
}  // namespace hf::store_test
