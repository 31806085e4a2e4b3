// One save of a 60-key PrefStore against SQLite committing the same 60 keys in one
// transaction (WAL, synchronous=FULL: durable per commit), in the same folder and run.
// Set HF_BENCH_DIR to measure on another file system than the temp folder's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/pref_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 60;

// An unset or empty HF_BENCH_DIR falls back to the temp folder. The process id keeps simultaneous
// runs apart, yet stays the same within one run, so both benchmarks and the cleanup in main reach
// one folder.
fs::path BenchDir() {
  const char* env = std::getenv("HF_BENCH_DIR");
  fs::path root = env && *env ? fs::path(env) : fs::temp_directory_path();
  return root / ("huefire-store-bench-" + std::to_string(::getpid()));
}

// The game's kind of content: lock flags and counters, a volume, a few yes/no strings.
struct Entry {
  std::string key;
  hf::PrefType type;
};

std::vector<Entry> GameLikeKeys() {
  std::vector<Entry> keys;
  for (const char* k : {"Curreny", "SelectedGun", "SelectedPaint", "_totalGameOvers", "_playedLevels",
                        "_totalTimeInGame", "_TotalGuns", "_TotalPaintBalls", "PlayerControl", "QualityLevel"})
    keys.push_back({k, hf::PrefType::Int});
  keys.push_back({"SoundVolume", hf::PrefType::Float});
  for (const char* k : {"IsAdRemoved", "PrivacyAccepted", "PrivacyLink"}) keys.push_back({k, hf::PrefType::String});
  // Fills up to kKeys: 10 ints, 1 float and 3 strings make 14, so this adds Item1 to Item46.
  for (int n = 1; keys.size() < kKeys; ++n)
    keys.push_back({"Item" + std::to_string(n) + "IsLocked", hf::PrefType::Int});
  return keys;
}

std::string TextFor(const Entry& e, int64_t round) {
  return e.key == "PrivacyLink" ? "https://example.org/privacy?v=" + std::to_string(round) : (round % 2 ? "Yes" : "No");
}

// Successive rounds give every key a different value, so no save repeats the one before it. Round
// 137 stores 137 in the ints, 0.37 in the float and "Yes" in the two flag strings.
// Sqlite::BindValue derives its values the same way, which keeps the two contents comparable.
void FillStore(hf::PrefStore& store, const std::vector<Entry>& keys, int64_t round) {
  for (const auto& e : keys) {
    if (e.type == hf::PrefType::Int) store.SetInt(e.key, static_cast<int32_t>(round));
    if (e.type == hf::PrefType::Float) store.SetFloat(e.key, static_cast<float>(round % 100) / 100.0f);
    if (e.type == hf::PrefType::String) store.SetString(e.key, TextFor(e, round));
  }
}

void BM_PrefStoreSave(benchmark::State& state) {
  fs::path dir = BenchDir() / "prefstore";
  // The library calls this function anew for each repetition, and each call starts from an empty
  // folder.
  fs::remove_all(dir);
  hf::PrefStore store(dir, [&](const std::string& line) { state.SkipWithError(line.c_str()); });
  auto keys = GameLikeKeys();
  int64_t round = 0;
  for (int warm = 0; warm < 2; ++warm) {  // both files exist, as in a running game
    FillStore(store, keys, ++round);
    store.Save();
  }
  for (auto _ : state) {
    // Filling is timed along with the save, as the binding of the values is on the SQLite side.
    FillStore(store, keys, ++round);
    if (!store.Save()) break;
  }
}

class Sqlite {
 public:
  explicit Sqlite(const fs::path& file) {
    // The chain stops at the first failure and leaves the later statements null. Its order
    // matters: the INSERT can only be prepared once the table exists. The value column has no
    // declared type, so ints, floats and text are stored as they are bound.
    ok_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK &&
          Exec(
              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID;") &&
          Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", &put_) &&
          Prepare("BEGIN", &begin_) && Prepare("COMMIT", &commit_);
  }
  ~Sqlite() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some. Finalizing a null one does nothing, so a half-finished constructor needs no special
    // case.
    for (sqlite3_stmt* s : {put_, begin_, commit_}) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  bool ok() const { return ok_; }
  std::string error() const { return sqlite3_errmsg(db_); }

  // Writes all keys between one BEGIN and one COMMIT, so the whole set costs a single durable
  // commit. It returns false at the first step that fails, without a rollback; the callers commit
  // nothing more after that.
  bool Commit(const std::vector<Entry>& keys, int64_t round) {
    if (!Step(begin_)) return false;
    for (const auto& e : keys) {
      // SQLITE_STATIC makes no copy: the key lives in the caller's vector until the step is done.
      sqlite3_bind_text(put_, 1, e.key.c_str(), static_cast<int>(e.key.size()), SQLITE_STATIC);
      sqlite3_bind_int(put_, 2, static_cast<int>(e.type));
      BindValue(e, round);
      if (!Step(put_)) return false;
    }
    return Step(commit_);
  }

 private:
  void BindValue(const Entry& e, int64_t round) {
    if (e.type == hf::PrefType::Int) sqlite3_bind_int(put_, 3, static_cast<int>(round));
    if (e.type == hf::PrefType::Float) sqlite3_bind_double(put_, 3, static_cast<float>(round % 100) / 100.0f);
    if (e.type == hf::PrefType::String) {
      std::string text = TextFor(e, round);
      // Here SQLite must copy, since text is destroyed at the end of this block, before Commit
      // steps the statement.
      sqlite3_bind_text(put_, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  bool Prepare(const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v2(db_, sql, -1, out, nullptr) == SQLITE_OK;
  }
  // None of these statements returns rows, so SQLITE_DONE is the one success. The reset comes even
  // after a failure and readies the statement for its next bindings.
  static bool Step(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  bool ok_ = false;
};

void BM_SqliteCommit(benchmark::State& state) {
  fs::path dir = BenchDir() / "sqlite";
  fs::remove_all(dir);
  fs::create_directories(dir);
  Sqlite db(dir / "prefs.db");
  auto keys = GameLikeKeys();
  int64_t round = 0;
  // This untimed commit inserts the rows, so the timed ones replace existing rows. After an error
  // here the loop below runs no iterations.
  if (!db.ok() || !db.Commit(keys, ++round)) state.SkipWithError(db.error().c_str());
  for (auto _ : state) {
    if (!db.Commit(keys, ++round)) {
      state.SkipWithError(db.error().c_str());
      // SkipWithError does not leave a range-for loop by itself.
      break;
    }
  }
}

// Both run with repetitions; only their aggregates are shown.
void Configure(benchmark::internal::Benchmark* b) {
  // Waiting for the disk uses hardly any processor time, so the wall clock is what counts.
  b->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(12)->ReportAggregatesOnly(true)->MinTime(0.3);
}
BENCHMARK(BM_PrefStoreSave)->Apply(Configure);
BENCHMARK(BM_SqliteCommit)->Apply(Configure);

// Remembers the medians for the closing line.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal; redirected output stays plain text.
  MedianReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // The medians arrive as runs of their own, marked by aggregate_name. function_name lacks the
    // suffixes for repetitions and minimum time, so main can look a benchmark up by its bare name.
    for (const auto& run : runs)
      if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Median(const std::string& name) const {
    auto it = medians_.find(name);
    return it == medians_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of the two alternate in random order, so that both see the same disk load.
  std::vector<char*> args(argv, argv + argc);
  // Needs a name of its own, because args keeps a pointer into its characters.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Placed right after the program name, so that a flag given by the user is parsed later and
  // wins.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(BenchDir(), ec);
  double ours = reporter.Median("BM_PrefStoreSave");
  double sqlite = reporter.Median("BM_SqliteCommit");
  // Median gives 0 for a benchmark that was filtered out or produced no median, and then there is
  // no ratio to print.
  if (ours <= 0 || sqlite <= 0) return 1;
  std::printf("median save: PrefStore %.1f us, SQLite %.1f us; PrefStore/SQLite ratio %.2f\n", ours, sqlite,
              ours / sqlite);
  return 0;
}
